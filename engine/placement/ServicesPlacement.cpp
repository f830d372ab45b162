#include "engine/placement/ServicesPlacement.h"

#include "declarations/courses/ServicesPlacementCours.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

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

// The base's substitute service; nil when it lists none.
ComPtr<IServiceSubstitut> SubstitutRecense(TBaseXiBrv* ABase) {
    return ServiceDeListe<IServiceSubstitut>(Liste(ABase));
}

// Cancellations made for room over some of the weeks: only they need the substitute service's
// update.
bool AnnulationsPourFairePlaceSur(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) {
    TXiAnnulationCours* annulations = ABase->XiAnnulationCours();
    if (!annulations) return false;
    for (uint32_t a : annulations->NumerosAnnulationsSurDomaine(ADomaine))
        if (annulations->GetArticleExistant(a)->Contenu().GenreCauseAnnulation == cacPourFairePlace) return true;
    return false;
}

// What the substitute service would take off the course on the weeks: the substitutes standing
// for it there, its memos and the cancellations of its family, unless kept.
bool AmenagementsALaSemaine(TBaseXiBrv* ABase, uint32_t ACours, bool AConserverLesAnnulations,
                            bool AConserverLesMemos, const TypeDomaine& ADomaine) {
    if (TXiRelationCoursSubstitut* substitutions = ABase->XiRelationCoursSubstitut())
        if (!substitutions->NumerosRelationsDuCoursNormalSurDomaine(ACours, ADomaine).empty()) return true;
    if (!AConserverLesMemos)
        if (TXiMemoCours* memos = ABase->XiMemoCours())
            if (!memos->MemosDeCours(ACours).empty()) return true;
    if (AConserverLesAnnulations) return false;
    TXiAnnulationCours* annulations = ABase->XiAnnulationCours();
    if (!annulations) return false;
    if (!annulations->NumerosAnnulationsDuCours(ACours).empty()) return true;
    for (uint32_t f : ABase->XiCours()->NumerosCoursFils(ACours))
        if (!annulations->NumerosAnnulationsDuCours(f).empty()) return true;
    return false;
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

// The substitute steps call nobody when there is nothing of their kind; the hold on the updates
// is the substitute service's own, so a base without one holds nothing.
void TServicesPlacementParBase::MettreAJourAnnulationsPourFairePlace(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) {
    if (!AnnulationsPourFairePlaceSur(ABase, ADomaine)) return;
    Substitut(ABase)->MettreAJourAnnulationsPourFairePlace(ADomaine);
}

void TServicesPlacementParBase::VerrouillerMajAnnulationsPourFairePlace(TBaseXiBrv* ABase) {
    if (ComPtr<IServiceSubstitut> service = SubstitutRecense(ABase)) service->VerrouillerMajAnnulationsPourFairePlace();
}

void TServicesPlacementParBase::DeverrouillerMajAnnulationsPourFairePlace(TBaseXiBrv* ABase) {
    if (ComPtr<IServiceSubstitut> service = SubstitutRecense(ABase))
        service->DeverrouillerMajAnnulationsPourFairePlace();
}

void TServicesPlacementParBase::SupprimerAmenagementsALaSemaine(TBaseXiBrv* ABase, uint32_t ACours,
                                                                bool AConserverLesAnnulations, bool AConserverLesMemos,
                                                                bool AConserverAnnulationsPourFairePlace,
                                                                const TypeDomaine& ADomaineConcerne) {
    if (!AmenagementsALaSemaine(ABase, ACours, AConserverLesAnnulations, AConserverLesMemos, ADomaineConcerne)) return;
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
