#pragma once
// The links of an assignment with the teaching services it is given in, each with a main grading
// period (never none) and a secondary one (none allowed, never the main one). Deleting a link
// takes the marks of the pupils who were in the service's class on the assignment's date and
// recomputes the assignment's average, in one transaction.

#include "declarations/assessment/ServicesNotesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceRelationDevoirService : public TServiceBrivel, public virtual IServiceRelationDevoirService {
    TLX_CLASS(TServiceRelationDevoirService, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationDevoirService)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService, uint32_t ANumeroPeriodePrincipale,
                                 uint32_t ANumeroPeriodeSecondaire, uint32_t& ANumeroCree) override;
    // Keeps the stored ident.
    void Modifier(uint32_t ANumeroRelationDevoirService, TypeRelationDevoirService& ARelationDevoirService) override;
    // The secondary period, when it is the new main one, becomes none.
    void ModifierPeriodePrincipale(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroPeriodeNotation) override;
    // The main period as secondary changes nothing.
    void ModifierPeriodeSecondaire(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroPeriodeNotation) override;
    void ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService) override;
    // Position i: both periods of the assignment's link with the i-th service; a service without
    // a link is skipped. Period arrays shorter than the services' are refused before anything.
    ComPtr<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(std::span<const uint32_t> ATableauServices,
                                                                uint32_t ANumeroDevoir,
                                                                std::span<const uint32_t> ATableauPeriodesNotation1,
                                                                std::span<const uint32_t> ATableauPeriodesNotation2,
                                                                TypeOptionOperationTableau AOption) override;
    // The link alone, its marks kept.
    void Detruire(uint32_t ANumeroRelationDevoirService) override;
    void Supprimer(uint32_t ANumeroRelationDevoirService) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsDevoirService,
                                       TypeOptionOperationTableau AOption) override;
};
