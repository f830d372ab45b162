#include "merge/tables/FusionRelationAlternancePeriodeCalendrierCalendrier.h"

#include "declarations/calendar/ServicesCalendrier.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

void TFusionRelationAlternancePeriodeCalendrierCalendrier::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle,
    ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationAlternancePeriodeCalendrierCalendrier r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiAlternance>(), r.NumeroAlternance, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPeriodeCalendrier>(), r.NumeroPeriodeCalendrier, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiCalendrier>(), r.NumeroCalendrier, false))
        return;
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    if (ParametresFusion()->ModeEnCours() != MF_Conversion) {
        if (!(FTableSrcT->DomaineDeLAlternance(AArticle.NumeroAlternance) ==
              FTableDestT->DomaineDeLAlternance(r.NumeroAlternance)))
            return;
    } else if (!dest->XiPeriodeCalendrier()->EstPeriodeAnneeComplete(r.NumeroPeriodeCalendrier)) {
        TXiAlternance* alternances = dest->XiAlternance();
        for (TypeOrigineCreationAlternance o : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
            if (alternances->NumeroAlternancePredefinie(o) != r.NumeroAlternance) continue;
            const uint32_t annuelle = FTableDestT->ChercherRelationAPCC(
                r.NumeroAlternance, 0, dest->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete());
            if (annuelle != 0) {
                ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service;
                GetServiceDeListe(dest->ListeServices(), service);
                service->Supprimer(annuelle);
            }
            break;
        }
    }
    TrouverOuCreer(FTableDestT->IndexAlternanceCalendrierPeriode, ANumeroSrc, r, 0, AErreur);
}

void TFusionRelationAlternancePeriodeCalendrierCalendrier::TerminerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::TerminerFusion(AErreur);
    AErreur = nullptr;
    TXiAlternance* alternances = fusion_tlx::BaseDest(FusionBases())->XiAlternance();
    for (uint32_t n : alternances->TousLesNumeros()) {
        TypeAlternance a{};
        alternances->LireArticle(n, a);
        const TypeDomaine semaines = a.Code.empty() ? CDomaineVide : FTableDestT->DomaineDeLAlternance(n);
        if (semaines == a.DomaineAlternance) continue;
        a.DomaineAlternance = semaines;
        alternances->ModifierArticleSansControle(n, a);
    }
}
