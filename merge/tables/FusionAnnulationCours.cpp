#include "merge/tables/FusionAnnulationCours.h"

#include "declarations/family/ServicesCoursDirects.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"

void TFusionAnnulationCours::FusionnerArticleType(uint32_t ANumeroSrc, const TypeAnnulationCours& AArticle,
                                                  ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    const TypeParametreTlxFusion* p = fusion->ParametreTlxFusion();
    if (p && !p->AvecAbsences) return;
    TypeAnnulationCours a = AArticle;
    if (!fusion->TranslaterCle(ClassOf<TXiCours>(), a.NumeroCours, true)) return;
    if (a.GenreCauseAnnulation == cacAbsence &&
        !fusion->TranslaterCle(ClassOf<TXiAbsenceRessource>(), a.NumeroCauseAnnulation, true))
        return;
    if (!fusion->ConvertirDomaineSurFusion(a.DomaineAnnulation)) return;
    TypeAnnulationCours existante{};
    if (TrouverArticleDest(FTableDestT->IndexCoursCause, ANumeroSrc, existante, a) != 0) return;
    // Unguarded: a refusal of the service ends the table's pass.
    ComPtr<IServiceAnnulationCoursDirect> service;
    GetServiceDeListe(fusion->BaseXiDest()->ListeServices(), service);
    uint32_t cree = 0;
    service->Creer(a.NumeroCours, a.GenreCauseAnnulation, a.NumeroCauseAnnulation, a.DomaineAnnulation, cree);
    if (cree != 0) CreerTranslationIdent(ANumeroSrc, cree);
}
