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

ComPtr<IServiceCoursDirect> CoursDirect(TBaseXiBrv* ABase) {
    ComPtr<IServiceCoursDirect> service;
    GetServiceDeListe(Liste(ABase), service);
    return service;
}

} // namespace

TypeRefus TServicesPlacementParBase::Fractionner(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                 uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    return CoursDirect(ABase)->Fractionner(ACours, (ADomaine * CDomainePlein).FSemaines, ANumeroCree);
}

void TServicesPlacementParBase::VerrouillerCompactage(TBaseXiBrv* ABase) {
    CoursDirect(ABase)->VerrouillerCompactage(1, {}, 0);
}

void TServicesPlacementParBase::DeverrouillerCompactage(TBaseXiBrv* ABase, std::span<const uint32_t> ACoursPeres) {
    CoursDirect(ABase)->VerrouillerCompactage(-1, ACoursPeres, 0);
}

void TServicesPlacementParBase::DeverrouillerCompactageSansCours(TBaseXiBrv* ABase) {
    CoursDirect(ABase)->VerrouillerCompactage(-1, {}, 0);
}

TypeRefus TServicesPlacementParBase::DeposerCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                  TypeOptionsDeposeCours AOptions) {
    ComPtr<IServicePlacementCoursDirect> service;
    GetServicePlacementCoursDirect(Liste(ABase), service);
    const uint32_t cours[] = {ACours};
    return EnsembleRefusDeRefusMultiple(service->Deposer(cours, ADomaine, CDomaineVide, AOptions));
}

void TServicesPlacementParBase::ModifierRaisonEchec(TBaseXiBrv* ABase, uint32_t ACours, TypeRaisonEchec ARaison) {
    // A failure reason is a hint to the operator: a course refused here keeps its old one.
    const uint32_t cours[] = {ACours};
    CoursDirect(ABase)->ModifierRaisonEchec(cours, ARaison);
}

TypeRefusMultiple TServicesPlacementParBase::SupprimerCours(TBaseXiBrv* ABase, std::span<const uint32_t> ACours,
                                                            TypeOptionsSuppressionCours AOptions) {
    return CoursDirect(ABase)->Supprimer(ACours, AOptions);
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
