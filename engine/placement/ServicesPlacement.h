#pragma once
// What the placement routine asks of the course, low-level course and substitute services: the
// split of a course, the compaction bracket, the unplacing of a course, its failure reason, the
// writing of its record, and the cancellations and week arrangements that follow a placement.
//
// The engine reaches them through G_ServicesPlacement, which the server sets when it wires a
// base (nil: the forwarder below). The forwarder sends every operation to the services
// registered in the base's list: the split, the compaction bracket, the failure reason and the
// deletion to IServiceCoursDirect, the unplacing to IServicePlacementCoursDirect, the record to
// IServiceCoursBasNiveau, the rest to IServiceSubstitut. A substitute step with nothing of its
// kind in the base (no cancellation made for room on the weeks, no substitute, memo or
// cancellation of the course to drop, no substitute service to hold the updates) calls nobody.
//
// Main thread only.

#include "data/valuetypes/PlaceEtDuree.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "foundation/calendar/Domaine.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <cstdint>
#include <span>

class TBaseXiBrv;

class IServicesPlacement {
public:
    virtual ~IServicesPlacement() = default;

    // The course service.
    // Splits the course so that one course holds exactly ADomaine of its weeks; ANumeroCree the
    // new course (0 when none was needed). A non-empty refusal leaves the base unchanged.
    virtual TypeRefus Fractionner(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                  uint32_t& ANumeroCree) = 0;
    virtual void VerrouillerCompactage(TBaseXiBrv* ABase) = 0;
    // Releases the hold and recompacts the listed fathers when the count falls to 0.
    virtual void DeverrouillerCompactage(TBaseXiBrv* ABase, std::span<const uint32_t> ACoursPeres) = 0;
    virtual void DeverrouillerCompactageSansCours(TBaseXiBrv* ABase) = 0;
    virtual TypeRefus DeposerCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                   TypeOptionsDeposeCours AOptions) = 0;
    virtual void ModifierRaisonEchec(TBaseXiBrv* ABase, uint32_t ACours, TypeRaisonEchec ARaison) = 0;
    // The refusals met; empty when every course went.
    virtual TypeRefusMultiple SupprimerCours(TBaseXiBrv* ABase, std::span<const uint32_t> ACours,
                                             TypeOptionsSuppressionCours AOptions) = 0;

    // The low-level course service.
    virtual void DoModifierCours(TBaseXiBrv* ABase, uint32_t ACours, TypeCours& AContenu) = 0;

    // The substitute service.
    virtual void MettreAJourAnnulationsPourFairePlace(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) = 0;
    // Holds back the updates of the cancellations that make room until the matching release.
    virtual void VerrouillerMajAnnulationsPourFairePlace(TBaseXiBrv* ABase) = 0;
    virtual void DeverrouillerMajAnnulationsPourFairePlace(TBaseXiBrv* ABase) = 0;
    virtual void SupprimerAmenagementsALaSemaine(TBaseXiBrv* ABase, uint32_t ACours, bool AConserverLesAnnulations,
                                                 bool AConserverLesMemos, bool AConserverAnnulationsPourFairePlace,
                                                 const TypeDomaine& ADomaineConcerne) = 0;
    virtual void EnleverDomaineSubstitutMemeVerrouille(TBaseXiBrv* ABase, uint32_t ASubstitut,
                                                       const TypeDomaine& ADomaine, uint32_t ADeposePar) = 0;
    virtual void AnnulerCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                              TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                              TypeOptionsAnnulationCours AOptions) = 0;
};

// The services the placement uses; nil: the forwarder to the base's declared services.
extern IServicesPlacement* G_ServicesPlacement;
// G_ServicesPlacement, or the forwarder.
IServicesPlacement& ServicesPlacement();

// Forwards to the services of the base's list; raises when the base has none of the kind.
class TServicesPlacementParBase : public IServicesPlacement {
public:
    TypeRefus Fractionner(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                          uint32_t& ANumeroCree) override;
    void VerrouillerCompactage(TBaseXiBrv* ABase) override;
    void DeverrouillerCompactage(TBaseXiBrv* ABase, std::span<const uint32_t> ACoursPeres) override;
    void DeverrouillerCompactageSansCours(TBaseXiBrv* ABase) override;
    TypeRefus DeposerCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                           TypeOptionsDeposeCours AOptions) override;
    void ModifierRaisonEchec(TBaseXiBrv* ABase, uint32_t ACours, TypeRaisonEchec ARaison) override;
    TypeRefusMultiple SupprimerCours(TBaseXiBrv* ABase, std::span<const uint32_t> ACours,
                                     TypeOptionsSuppressionCours AOptions) override;
    void DoModifierCours(TBaseXiBrv* ABase, uint32_t ACours, TypeCours& AContenu) override;
    void MettreAJourAnnulationsPourFairePlace(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) override;
    void VerrouillerMajAnnulationsPourFairePlace(TBaseXiBrv* ABase) override;
    void DeverrouillerMajAnnulationsPourFairePlace(TBaseXiBrv* ABase) override;
    void SupprimerAmenagementsALaSemaine(TBaseXiBrv* ABase, uint32_t ACours, bool AConserverLesAnnulations,
                                         bool AConserverLesMemos, bool AConserverAnnulationsPourFairePlace,
                                         const TypeDomaine& ADomaineConcerne) override;
    void EnleverDomaineSubstitutMemeVerrouille(TBaseXiBrv* ABase, uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                               uint32_t ADeposePar) override;
    void AnnulerCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                      TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                      TypeOptionsAnnulationCours AOptions) override;
};
