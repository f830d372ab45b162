#include "engine/placement/ServicesPlacement.h"

#include "declarations/courses/ServicesPlacementCours.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"

IServicesPlacement* G_ServicesPlacement = nullptr;

IServicesPlacement& ServicesPlacement() {
    static TServicesPlacementParBase relais;
    return G_ServicesPlacement ? *G_ServicesPlacement : relais;
}

namespace {

IListeServicesInvocables* Liste(TBaseXiBrv* ABase) {
    if (!ABase || !ABase->ListeServices()) throw Exception(u"Services de la base indisponibles");
    return ABase->ListeServices();
}

ComPtr<IServiceSubstitut> Substitut(TBaseXiBrv* ABase) {
    ComPtr<IServiceSubstitut> service;
    GetServiceSubstitut(Liste(ABase), service);
    return service;
}

[[noreturn]] void ServiceCoursIndisponible() {
    throw Exception(u"Service des cours indisponible");
}

} // namespace

TypeRefus TServicesPlacementParBase::Fractionner(TBaseXiBrv*, uint32_t, const TypeDomaine&, uint32_t&) {
    ServiceCoursIndisponible();
}

void TServicesPlacementParBase::VerrouillerCompactage(TBaseXiBrv*) {
    ServiceCoursIndisponible();
}

void TServicesPlacementParBase::DeverrouillerCompactage(TBaseXiBrv*, std::span<const uint32_t>) {
    ServiceCoursIndisponible();
}

void TServicesPlacementParBase::DeverrouillerCompactageSansCours(TBaseXiBrv*) {
    ServiceCoursIndisponible();
}

TypeRefus TServicesPlacementParBase::DeposerCours(TBaseXiBrv*, uint32_t, const TypeDomaine&, TypeOptionsDeposeCours) {
    ServiceCoursIndisponible();
}

void TServicesPlacementParBase::ModifierRaisonEchec(TBaseXiBrv*, uint32_t, TypeRaisonEchec) {
    ServiceCoursIndisponible();
}

TypeRefusMultiple TServicesPlacementParBase::SupprimerCours(TBaseXiBrv*, std::span<const uint32_t>,
                                                            TypeOptionsSuppressionCours) {
    ServiceCoursIndisponible();
}

void TServicesPlacementParBase::DoModifierCours(TBaseXiBrv* ABase, uint32_t ACours, TypeCours& AContenu) {
    ComPtr<IServiceCoursBasNiveau> service;
    GetServiceCoursBasNiveau(Liste(ABase), service);
    service->DoModifierCours(ACours, AContenu);
}

void TServicesPlacementParBase::MettreAJourAnnulationsPourFairePlace(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) {
    Substitut(ABase)->MettreAJourAnnulationsPourFairePlace(ADomaine);
}

void TServicesPlacementParBase::VerrouillerMajAnnulationsPourFairePlace(TBaseXiBrv* ABase) {
    Substitut(ABase)->VerrouillerMajAnnulationsPourFairePlace();
}

void TServicesPlacementParBase::DeverrouillerMajAnnulationsPourFairePlace(TBaseXiBrv* ABase) {
    Substitut(ABase)->DeverrouillerMajAnnulationsPourFairePlace();
}

void TServicesPlacementParBase::SupprimerAmenagementsALaSemaine(TBaseXiBrv* ABase, uint32_t ACours,
                                                                bool AConserverLesAnnulations, bool AConserverLesMemos,
                                                                bool AConserverAnnulationsPourFairePlace,
                                                                const TypeDomaine& ADomaineConcerne) {
    Substitut(ABase)->SupprimerAmenagementsALaSemaine(ACours, AConserverLesAnnulations, AConserverLesMemos,
                                                      AConserverAnnulationsPourFairePlace, ADomaineConcerne);
}

void TServicesPlacementParBase::EnleverDomaineSubstitutMemeVerrouille(TBaseXiBrv* ABase, uint32_t ASubstitut,
                                                                      const TypeDomaine& ADomaine, uint32_t ADeposePar) {
    Substitut(ABase)->EnleverDomaineSubstitutMemeVerrouille(ASubstitut, ADomaine, ADeposePar);
}

void TServicesPlacementParBase::AnnulerCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                             TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                                             TypeOptionsAnnulationCours AOptions) {
    Substitut(ABase)->AnnulerCours(ACours, ADomaine, ACause, ANumeroCause, AOptions);
}
