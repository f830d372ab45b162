#pragma once
// The work of one replacement of resources in a list of courses: some resources of one genre
// leave each course on chosen weeks and others take their place. Each course changes in a
// transaction of its own: a refused course keeps none of its changes while the courses before
// it keep theirs, and its refusal codes are counted in the answer. Made for one call and
// dropped at its end; never published as a service.

#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "foundation/collections/EnsembleDe.h"
#include "services/courses/ServiceCoursDirect.h"

#include <optional>
#include <span>
#include <vector>

class TServiceRessourceCoursDirect;
class TBaseXiBrv;
struct TypeCours;

class TRemplacementRessourcesCours {
public:
    TRemplacementRessourcesCours(TServiceRessourceCoursDirect* AServiceAppelant, std::span<const uint32_t> AListeCours,
                                 TypeGenreRessource AGenreRessources, const TCardinalDynArray& ARessourcesRemplacees,
                                 const TCardinalDynArray& ARessourcesRemplacantes, const TypeDomaine& ADomaine,
                                 const TypeOptionsModifRessource& AOptions);
    // Raises EExceptionArticleInexistant, before anything changes, for a resource that is not an
    // article of the genre's table, and EArgumentInvalide for a course that is not a normal one.
    TypeRefusMultiple Executer();

private:
    TBaseXiBrv* Base() const;
    void VerifierRessources() const;
    // The codes that refused the course; none when it changed.
    TypeRefus TraiterCours(uint32_t ACours);
    // The course service, asked for from the first course that needs it on.
    IServiceCoursDirect* CoursDirect();
    // The calendar the course's groups, classes and class parts prefer, when the course lies on
    // its periods; the course service's refusal leaves the course on its own.
    void DonnerCalendrierPreferentiel(uint32_t ACours);
    TypeDomaine DomaineTraiteDuCours(uint32_t ACours, const TypeCours& AContenu) const;
    bool EstFeriePurAutorise(const TypeDomaine& ASemaines, TypeGenrePeriode APeriode) const;
    // Raises ETransmetteurRefus (possibly without a code: the addition is dropped).
    void AjouterRessourceAuCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine,
                                 const TypeOptionsModifRessource& AOptions);
    // The siblings of a child changed earlier in this call the way the child is being changed:
    // a resource replaced in their father left them all, and the replacing one comes to each.
    // None when no resource is replaced or the child is not one of them.
    std::vector<uint32_t> FreresDejaChanges(uint32_t ACours, const TypeCours& AContenu) const;
    // What the resource alone meets at the course's place on the weeks, studied on a temporary
    // simple course that holds only it, in a simulation always undone. The siblings already
    // changed are pieces of the same replacement: the temporary course takes their places
    // instead of them.
    void SansGenantsAuxSemaines(uint32_t ACours, const TypeCours& AContenu, uint32_t ARessource,
                                const TypeDomaine& ASemaines, const std::vector<uint32_t>& AFreresChanges);
    void CompleterApresAjout(uint32_t ACours, const TypeCours& AContenu, uint32_t ARelation, bool ACree,
                             const TypeOptionsModifRessource& AOptions);
    // Raises ETransmetteurRefus when the father cannot take the resource on the child's weeks.
    void AjouterRessourceAuPere(const TypeCours& AFils, uint32_t ARelation,
                                const TypeOptionsModifRessource& AOptions);

    TServiceRessourceCoursDirect* FServiceAppelant;
    std::vector<uint32_t> FListeCours;
    TypeGenreRessource FGenreRessources;
    std::vector<uint32_t> FRessourcesRemplacees;
    std::vector<uint32_t> FRessourcesRemplacantes;
    TypeDomaine FDomaine;
    TypeOptionsModifRessource FOptions;
    TypeEnsembleCardinal FCoursFilsTraites;
    // The substitute service, asked only when the base holds substitute courses: without any
    // there is no cancellation to hold or update and no room to make among them.
    ComPtr<IServiceSubstitut> FSubstituts;
    // The course service's compaction is held from the first split on until the end of Executer.
    ComPtr<IServiceCoursDirect> FCoursDirect;
    std::optional<TMaintienCompactageCours> FMaintienCompactage;
};
