#pragma once
// Courses, course-resource links and rights precisions that exist only for the time of a
// calculation: a model of the course to place, a substitute under construction, a course tried
// at a place. They live in the ordinary tables but take their idents from the top of the range,
// counting down from 4,294,967,295, so that they never meet the idents of real articles, which
// count up. The temporary articles of a table hold a run of such idents from the top down; the
// first ident not held is the next one given.
//
//     const uint32_t cours = CreerCoursTemporaire(B, modele);      // through the course service
//     AjouterRelationTemporaire(B, cours, prof, semaines, Professeur);
//     ...
//     SupprimerCoursTemporaire(B, cours);
//
// A link to a group stands with links to the group's components (its classes and class parts):
// AjouterComposantesDuGroupe adds the missing ones, SupprimerRelationEtDependances takes them
// away with the group (and the groups with a class or part), one level deep.
//
// Main thread only.

#include "data/valuetypes/GenreRessource.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "foundation/calendar/Domaine.h"
#include "tables/people/TableBrv_PrecisionDroit.h"

#include <cstdint>

class TBaseXiBrv;
class TXiClientServeur_;
struct TypeCours;
struct TypeRelationCoursRessource;

// The highest ident, the first one a temporary article takes.
inline constexpr uint32_t CIdentTemporaireMax = 0xFFFFFFFFu;

// The first ident from 4,294,967,295 down that no article of the table holds.
uint32_t PremierIdentTemporaireLibre(TBaseXiBrv* ABase, TXiClientServeur_* ATable);

// The course record takes the first free temporary ident and is created by the base's local
// course service; the new course's number.
uint32_t CreerCoursTemporaire(TBaseXiBrv* ABase, TypeCours& ACours);
void SupprimerCoursTemporaire(TBaseXiBrv* ABase, uint32_t ANumeroCours);
// The course exists and holds one of the temporary idents in use (the run from the top down to
// the first free one).
bool EstCoursTemporaire(TBaseXiBrv* ABase, uint32_t ANumeroCours);

// The link takes the first free temporary ident and is created in the links table; its number,
// 0 when the table refuses it.
uint32_t CreerRelationTemporaire(TBaseXiBrv* ABase, TypeRelationCoursRessource& ARelation);
// The links table's default record with the course, resource, kind and weeks.
uint32_t AjouterRelationTemporaire(TBaseXiBrv* ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                   const TypeDomaine& ADomaine, TypeGenreRessource AGenre);
void SupprimerRelation(TBaseXiBrv* ABase, uint32_t ANumeroRelation);

// The default rights precision with the kind, "for" and "on", under the first free temporary
// ident; its number, 0 when the table refuses it.
uint32_t CreerPrecisionDroitTemporaire(TBaseXiBrv* ABase, TypeGenrePrecisionDroit AGenre,
                                       const TypePrecisionDroitPour& APour, const TypePrecisionDroitSur& ASur);
void SupprimerPrecisionDroit(TBaseXiBrv* ABase, uint32_t ANumero);

bool CoursAUneRelationAvec(TBaseXiBrv* ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                           uint32_t ANumeroRessource);
// For a link to a group: a temporary link of the course to each component of the group it has
// no link to, on the link's weeks, in the order of the group-component table. Other kinds:
// nothing.
void AjouterComposantesDuGroupe(TBaseXiBrv* ABase, const TypeRelationCoursRessource& ARelation);
// Deletes the link (nothing when it does not exist). Unless ASansDependances: with a group, the
// course's links to the group's components; with a class or class part, the course's links to
// the groups that contain it. One level: these deletions do not cascade.
void SupprimerRelationEtDependances(TBaseXiBrv* ABase, uint32_t ANumeroRelation, bool ASansDependances);
// SupprimerRelationEtDependances, dependencies included, of each link of the course of that kind.
void SupprimerRelationsDuGenre(TBaseXiBrv* ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre);
// Each link of the course whose weeks meet ADomaine (within the base's weeks) and whose resource
// lies in the set of its kind: SupprimerRelationEtDependances.
void SupprimerRessourcesDuCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, const TypeTableauDeRessources& ARessources,
                                bool ASansDependances, const TypeDomaine& ADomaine);

// The base's local course service; raises when the base has none.
ComPtr<IServiceCoursLocal> GetServiceCoursLocal(TBaseXiBrv* ABase);
