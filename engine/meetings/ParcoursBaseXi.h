#pragma once
// Walks over what is tied to a resource or a course in a school base: the courses of a resource
// in some weeks, the resources of a course, the parts and partitions of a class, the components
// of a group, the rooms of a room group, the child courses of a father, the availabilities of an
// article and the periods of a course's calendar.
//
// Every walk makes each visited article the current article of its table, calls the caller's
// procedure, stops at the first call that answers True (the walk then answers True) and puts back
// the current articles it moved on every way out, exceptions included. Walks read through the
// tables' indexes and allocate nothing per visited article.
//
// A procedure is a plain function or any callable object:
//
//     auto compter = [&](TBaseXiBrv*, void*) { ++n; return false; };
//     ParcourirCoursDeRessource(base, Professeur, prof, EnseignementNormal, compter, nullptr, ...);

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <cstdint>
#include <type_traits>

class TBaseXiBrv;

// A plain walk procedure.
using TypeProcedureParcoursBaseXi = bool (*)(TBaseXiBrv* ABaseXi, void* AParametre);

// The method form: a function over an object. A plain procedure converts to it.
struct TypeProcedureParcoursBaseXiObject {
    bool (*Fonction)(void* AObjet, TBaseXiBrv* ABaseXi, void* AParametre) = nullptr;
    void* Objet = nullptr;

    TypeProcedureParcoursBaseXiObject() = default;
    TypeProcedureParcoursBaseXiObject(TypeProcedureParcoursBaseXi AProcedure)
        : Fonction(&AppelerFonction), Objet(reinterpret_cast<void*>(AProcedure)) {}
    // Any callable taking (TBaseXiBrv*, void*) and answering bool; it must outlive the walk.
    template <class F>
        requires(!std::is_convertible_v<F&, TypeProcedureParcoursBaseXi>)
    TypeProcedureParcoursBaseXiObject(F& AObjet)
        : Fonction([](void* o, TBaseXiBrv* b, void* p) -> bool { return (*static_cast<F*>(o))(b, p); }),
          Objet(&AObjet) {}

    bool operator()(TBaseXiBrv* ABaseXi, void* AParametre) const { return Fonction(Objet, ABaseXi, AParametre); }

private:
    static bool AppelerFonction(void* AObjet, TBaseXiBrv* ABaseXi, void* AParametre) {
        return reinterpret_cast<TypeProcedureParcoursBaseXi>(AObjet)(ABaseXi, AParametre);
    }
};

// What the resource walks pass as the procedure's parameter.
struct TypeCours;
struct TypeRelationCoursRessource;

// A visitor of links read in place: (link number, link, its course) answering whether to stop.
struct TypeVisiteLienEnPlace {
    bool (*Fonction)(void* AObjet, uint32_t ALien, const TypeRelationCoursRessource& ARelation,
                     const TypeCours& ACours) = nullptr;
    void* Objet = nullptr;

    // Any callable taking (uint32_t, const TypeRelationCoursRessource&, const TypeCours&) and
    // answering bool; it must outlive the walk.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TypeVisiteLienEnPlace>)
    TypeVisiteLienEnPlace(F& AObjet)
        : Fonction([](void* o, uint32_t n, const TypeRelationCoursRessource& l, const TypeCours& c) -> bool {
              return (*static_cast<F*>(o))(n, l, c);
          }),
          Objet(&AObjet) {}

    bool operator()(uint32_t ALien, const TypeRelationCoursRessource& ARelation, const TypeCours& ACours) const {
        return Fonction(Objet, ALien, ARelation, ACours);
    }
};

struct TypeRessourceParcourue {
    void* Parametre;             // the caller's parameter
    TypeGenreRessource Genre;
    uint32_t Numero;
    int32_t NombreOccurrences;   // of a teacher or room; 1 for the other kinds
    TypeDomaine Domaine;         // the year's weeks, or the weeks of the course's links
};

// Published for the procedures while they run (main thread only): the number of links merged for
// the visited resource whose weeks meet the requested ones (resources of a course, child courses),
// and the number of links merged into the visited course (courses of a resource by statuses).
extern int32_t NombreRelationsRessource;
extern int32_t NombreRelationsFusionnees;

// The week options of the filtered walks: call whatever the weeks; also call for a link whose
// own weeks are empty; never merge the links of a resource with several occurrences.
struct TypeOptionsSemainesParcours {
    bool SansFiltre = false;
    bool AvecDomainesVides = false;
    bool SansFusion = false;
};

// Helpers.
int32_t NombreOccurrencesRessourceCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre);
uint32_t NumeroArticleCourantDispo(TBaseXiBrv* ABase, TypeGenreArticleDispo AGenreArticle);
// The current article of the resource table of a kind; 0 when none.
uint32_t NumeroRessourceCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre);
// "8h30" gives 8 and 30, "8" 8 and 0; text that does not convert gives the defaults.
void ChaineEnHeuresMinutes(const String& ATexte, int32_t& AHeures, int32_t& AMinutes, int32_t ADefautHeures,
                           int32_t ADefautMinutes);

// Resources and the resources tied to them.
bool ParcourirRessourceEtLiees(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeProcedureParcoursBaseXiObject AProc,
                               void* AParametre, bool AAvecSousRessources, bool AAvecContenant, bool AAvecGroupes,
                               bool AViaGroupeRacine);
bool ParcourirRessourceEtLieesNumero(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                     TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                     bool AAvecSousRessources, bool AAvecContenant, bool AAvecGroupes,
                                     bool AViaGroupeRacine);
// AFiltre: bit 1 the single rooms, bit 2 the sub-groups, bit 4 the sub-groups' own rooms.
bool ParcourirSallesDuGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, TypeProcedureParcoursBaseXiObject AProc,
                             void* AParametre, uint32_t AFiltre);
bool AccederGroupeDeLaSalle(TBaseXiBrv* ABase, uint32_t ASalle);
bool AccederGroupeRacineDeLaSalle(TBaseXiBrv* ABase, uint32_t ASalle);
bool ParcourirPartiesLiees(TBaseXiBrv* ABase, uint32_t APartie, TypeProcedureParcoursBaseXiObject AProc,
                           void* AParametre);
bool ParcourirPartiesDeLaClasse(TBaseXiBrv* ABase, uint32_t AClasse, TypeProcedureParcoursBaseXiObject AProc,
                                void* AParametre);
bool ParcourirPartiesDeLaPartition(TBaseXiBrv* ABase, uint32_t APartition, TypeProcedureParcoursBaseXiObject AProc,
                                   void* AParametre);
bool ParcourirPartitionsDeLaClasse(TBaseXiBrv* ABase, uint32_t AClasse, TypeProcedureParcoursBaseXiObject AProc,
                                   void* AParametre);
// The procedure receives a TypeRessourceParcourue (kind and number of the component).
bool ParcourirComposantesDuGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, TypeProcedureParcoursBaseXiObject AProc,
                                  void* AParametre);
bool ParcourirGroupesDeLaComposante(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t AComposante,
                                    TypeProcedureParcoursBaseXiObject AProc, void* AParametre);
bool ParcourirGroupesDeLaComposanteCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                            TypeProcedureParcoursBaseXiObject AProc, void* AParametre);

// Courses of a resource; the procedure receives AParametre.
bool ParcourirCoursDeRessourceParStatuts(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                         TypeEnsembleStatut AStatuts, TypeProcedureParcoursBaseXiObject AProc,
                                         void* AParametre, TypeOptionsSemainesParcours AOptions,
                                         const TypeDomaine& ADomaine);
// The same walk read in place: AVisite gets each link the procedure would be called for (the
// last of merged links, the one made current there) with its record and its course, and
// NombreRelationsFusionnees set as there; no article is made current. For callers that need no
// current article: a link and a course made current are copied whole.
bool ParcourirLiensDeRessourceEnPlace(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                      TypeEnsembleStatut AStatuts, TypeOptionsSemainesParcours AOptions,
                                      const TypeDomaine& ADomaine, TypeVisiteLienEnPlace AVisite);
bool ParcourirCoursDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                               TypeStatutCours AStatut, TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                               TypeOptionsSemainesParcours AOptions, const TypeDomaine& ADomaine);
bool ParcourirCoursDeRessourceCourante(TBaseXiBrv* ABase, TypeGenreRessource AGenre, TypeStatutCours AStatut,
                                       TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                       TypeOptionsSemainesParcours AOptions, const TypeDomaine& ADomaine);
// The child courses of the current course that use the resource over the weeks.
bool ParcourirCoursFilsAvecRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                     TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                     const TypeDomaine& ADomaine);
// Resources of a course; the procedure receives a TypeRessourceParcourue.
bool ParcourirRessourcesDuCours(TBaseXiBrv* ABase, uint32_t ACours, TypeProcedureParcoursBaseXiObject AProc,
                                void* AParametre, TypeOptionsSemainesParcours AOptions, const TypeDomaine& ADomaine);
// The same resources with the same TypeRessourceParcourue (links merged alike, the same weeks,
// NombreRelationsRessource set alike), read in place: neither a resource nor a link is made
// current, nor any current article put back. For procedures that read only what they are given.
bool ParcourirRessourcesDuCoursEnPlace(TBaseXiBrv* ABase, uint32_t ACours, TypeProcedureParcoursBaseXiObject AProc,
                                       void* AParametre, TypeOptionsSemainesParcours AOptions,
                                       const TypeDomaine& ADomaine);
bool ParcourirRessourcesDuCoursParGenre(TBaseXiBrv* ABase, uint32_t ACours, TypeGenreRessource AGenre,
                                        TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                        TypeOptionsSemainesParcours AOptions, const TypeDomaine& ADomaine);
// The child courses of a course in the course-link table.
bool ParcourirCoursLies(TBaseXiBrv* ABase, uint32_t ACours, TypeProcedureParcoursBaseXiObject AProc,
                        void* AParametre);
bool ParcourirCoursLiesDuCoursCourant(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc, void* AParametre);
bool ParcourirCoursDeLaMatiere(TBaseXiBrv* ABase, uint32_t AMatiere, TypeProcedureParcoursBaseXiObject AProc,
                               void* AParametre, bool AViaCours, bool AViaRelations);
bool ParcourirCoursMemeIdentifiant(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                                   bool ALaisserCourant);
bool ParcourirCoursDuStatut(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc, TypeStatutCours AStatut,
                            void* AParametre, const TypeDomaine& ADomaine);
bool ParcourirCoursDesStatuts(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc,
                              TypeEnsembleStatut AStatuts, void* AParametre, const TypeDomaine& ADomaine);

// Availabilities: each row is made current and passed when ASansFiltre or its weeks meet
// ADomaine.
bool ParcourirDisponibilites(TBaseXiBrv* ABase, TypeGenreArticleDispo AGenreArticle, uint32_t ANumero,
                             TypeProcedureParcoursBaseXiObject AProc, void* AParametre, bool ASansFiltre,
                             const TypeDomaine& ADomaine);
bool ParcourirDisponibilitesDeGenre(TBaseXiBrv* ABase, TypeGenreArticleDispo AGenreArticle, uint32_t ANumero,
                                    TypeGenreDisponibilite AGenreDisponibilite,
                                    TypeProcedureParcoursBaseXiObject AProc, void* AParametre, bool ASansFiltre,
                                    const TypeDomaine& ADomaine);
bool ParcourirDisponibilitesDuCoursCourant(TBaseXiBrv* ABase, void* AArgument,
                                           TypeGenreDisponibilite AGenreDisponibilite, bool ASansFiltre,
                                           TypeProcedureParcoursBaseXiObject AProc, const TypeDomaine& ADomaine);
// Through the class of a part, the topmost group of a grouped room, the tied resources of a
// group (only with AAvecLiees). AGenreDisponibilite < 0: every kind.
bool ParcourirDisponibilitesRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                      int32_t AGenreDisponibilite, TypeProcedureParcoursBaseXiObject AProc,
                                      void* AParametre, bool ASansFiltre, const TypeDomaine& ADomaine,
                                      bool AAvecLiees);

// The periods of the current course's calendar that meet its potential weeks; AFiltre, when
// given, is called with AArgumentFiltre and keeps the period when it answers True.
bool ParcourirPeriodesDuCours(TBaseXiBrv* ABase, TypeProcedureParcoursBaseXiObject AProc, void* AParametre,
                              bool ASauverCourant, TypeProcedureParcoursBaseXi AFiltre, void* AArgumentFiltre);

// Collecting procedures: each answers False so that the walk visits everything.
bool AjouterCoursCourant(TBaseXiBrv* ABase, void* AEnsemble);       // TypeEnsembleCardinal*
bool AjouterCoursCourantNormal(TBaseXiBrv* ABase, void* AEnsemble); // not a father, normal teaching
bool AjouterPartieCourante(TBaseXiBrv* ABase, void* AEnsemble);
bool AjouterPartitionCourante(TBaseXiBrv* ABase, void* AEnsemble);
bool AjouterRelationCourante(TBaseXiBrv* ABase, void* AEnsemble);
bool AjouterProfesseurCourant(TBaseXiBrv* ABase, void* AEnsemble);
bool AjouterClasseCourante(TBaseXiBrv* ABase, void* AEnsemble);
bool CompterParcours(TBaseXiBrv* ABase, void* ACompte); // int32_t*
