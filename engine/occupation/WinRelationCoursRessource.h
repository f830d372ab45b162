#pragma once
// Questions about the links between courses and their teachers, groups, classes, class parts and
// rooms: which courses a resource has, which resources a course has, whether a link follows its
// course, how many classes or teachers a course uses, per calendar period too.
//
// Everything reads the base given; only table cursors move. A routine restores every cursor it
// moves unless its comment says it leaves a link current for its caller. A link "meets" weeks D
// when its DomaineRelation shares a week 1 to 52 with D. The walks go through the link table's
// indexes and allocate nothing per link.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/collections/EnsembleDe.h"

#include <array>
#include <cstdint>

class TBaseXiBrv;

// One set per resource genre, in the genres' order.
using TypeEnsemblesParGenre = std::array<TypeEnsembleCardinal, 5>;

class TRelationCoursRessource {
public:
    TRelationCoursRessource() = delete;

    // The resources of the course's class links meeting the weeks, then the class of each of its
    // class-part links meeting them, in link order: a class comes once per link.
    static TCardinalDynArray ListeClassesDuCours(TBaseXiBrv* ABase, uint32_t ANumeroCours,
                                                 const TypeDomaine& ADomaine);
    static TypeEnsembleCardinal ListeCoursDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                      uint32_t ANumero);
    static TypeEnsembleCardinal ListeCoursDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypeDomaine& ADomaine);
    // A link is kept with ATout, when it meets the weeks, or, with AAussiDomaineVide, when its own
    // weeks 1 to 52 are empty.
    static TCardinalDynArray ListeRessourcesDuCoursDuGenre(TBaseXiBrv* ABase, uint32_t ANumeroCours,
                                                           TypeGenreRessource AGenreRessource, bool ATout,
                                                           bool AAussiDomaineVide, const TypeDomaine& ADomaine);

    // By link number; a missing link answers the empty domain, 0, Groupe.
    static TypeDomaine DomaineDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation);
    static uint32_t NumeroCoursDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation);
    static uint32_t NumeroRessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation);
    static uint32_t NumeroMatiereDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation);
    static TypeGenreRessource GenreRessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation);
    // False and (Groupe, 0) for a missing link.
    static bool RessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation, TypeGenreRessource& AGenre,
                                    uint32_t& ANumero);

    // These leave the link found current (the cursor is not restored).
    static bool ChercherRelationDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                            uint32_t ANumeroCours);
    static bool ChercherRelationDuCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                        uint32_t ANumeroRessource);
    // The ARang-th (from 1) link of the genre of the course that meets the weeks.
    static bool AccederNiemeRelationDuCoursDuGenre(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                   uint32_t ANumeroCours, int32_t ARang, const TypeDomaine& ADomaine);
    // The ARang-th link joining the resource and the course that meets the weeks.
    static bool AccederNiemeRelationDeRessourceDuCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                       uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                       const TypeDomaine& ADomaine, int32_t ARang);

    // Of the current link. Makes its weighting current: a teacher link's own when set and
    // existing, else its course's; True when the course (and then its weighting) exists.
    static bool AccederPonderationDeRelationCourante(TBaseXiBrv* ABase);
    static bool RelationProfAAlternancePropre(TBaseXiBrv* ABase);
    static bool RelationProfAPonderationPropre(TBaseXiBrv* ABase);

    // True when some link of the resource to the course meets the weeks and has, within them, the
    // same weeks as the course's potential weeks. The course cursor is restored; the link cursor
    // too with ASauverCurseur.
    static bool RessourceSuitLeCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                     uint32_t ANumeroCours, bool ASauverCurseur, const TypeDomaine& ADomaine);
    // The same question for the resource and the resources tied to it, as the walk of tied
    // resources picks them (sub-resources, container, groups); with AAvecFils a father course is
    // asked through its child courses: True when one of them is followed. No cursor moves.
    static bool RessourceOuLieesSuiventLeCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                               uint32_t ANumeroCours, bool AAvecSousRessources, bool AAvecContenant,
                                               bool AAvecGroupes, bool AAvecFils, const TypeDomaine& ADomaine);
    // Whether a class or class part of the group reaches the course through a resource tied to it
    // (a class through one of its parts, a part through its class) by a link meeting the weeks;
    // with AAvecFamille a father course is reached through its children too. The link found is
    // left current unless ASauverCurseur.
    static bool AutreCoursDansGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t ANumeroCours,
                                     const TypeDomaine& ADomaine, bool AAvecFamille, bool ASauverCurseur);

    // Distinct resources of the genre among the course's links meeting the weeks.
    static int32_t NombreRessourcesDuCoursDuGenre(TBaseXiBrv* ABase, uint32_t ANumeroCours,
                                                  TypeGenreRessource AGenre, const TypeDomaine& ADomaine);
    static int32_t NombreRessourcesDuCoursCourantDuGenre(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                         const TypeDomaine& ADomaine);
    // Distinct classes: the class resources and the classes of the class-part resources.
    static int32_t NombreClassesDuCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
    // In how many children of the current course the resource sits by a link meeting the weeks;
    // 0 unless the current course is a normal-teaching father.
    static int32_t NombreRessourcesFamilleDuCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                                  const TypeDomaine& ADomaine);

    // Over the periods of the current course's calendar that meet its potential weeks, counting
    // the links that meet each period's weeks. The minima answer -1 when there is no period.
    static int32_t MaxClassesEtPartiesParPeriode(TBaseXiBrv* ABase);
    static int32_t MinClassesEtPartiesParPeriode(TBaseXiBrv* ABase);
    static int32_t MaxPartiesParPeriode(TBaseXiBrv* ABase);
    static int32_t MaxProfesseursParPeriode(TBaseXiBrv* ABase);
    static int32_t MinProfesseursParPeriode(TBaseXiBrv* ABase);

    // No week of the weeks has two teachers of the current course; True without teachers.
    static bool ProfsEnAlternance(TBaseXiBrv* ABase, const TypeDomaine& ADomaine);

    // Each link kept by the rule of ListeRessourcesDuCoursDuGenre adds its resource to its set.
    static void RessourcesDuCoursParGenre(TBaseXiBrv* ABase, uint32_t ANumeroCours, bool ATout,
                                          bool AAussiDomaineVide, TypeEnsemblesParGenre& AEnsembles,
                                          const TypeDomaine& ADomaine);
    // Every resource the resources-of-a-course walk yields for the current course.
    static void RessourcesDuCoursCourant(TBaseXiBrv* ABase, const TypeDomaine& ADomaine,
                                         TypeEnsemblesParGenre& AEnsembles);

    // Callbacks of the resources-of-a-course walk (the parameter is a TypeRessourceParcourue whose
    // own parameter is a TypeEnsemblesParGenre*); they answer False so that the walk goes on.
    // A class or class part that follows the current course over the walk's weeks joins its set.
    static bool AjouterClassesEtPartiesSuivantLeCours(TBaseXiBrv* ABase, void* ARessource);
    static bool AjouterRessourceAuxEnsembles(TBaseXiBrv* ABase, void* ARessource);
    static bool RetirerRessourceDesEnsembles(TBaseXiBrv* ABase, void* ARessource);
};

// Plain forms for other units.
TypeGenreRessource GenreRessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation);
uint32_t NumeroRessourceDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation);
uint32_t NumeroCoursDeRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation);
