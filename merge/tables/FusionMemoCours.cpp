#include "merge/tables/FusionMemoCours.h"

#include "merge/CustomFusionBasesTlx.h"
#include "tables/timetable/TableBrv_Cours.h"

void TFusionMemoCours::FusionnerArticleType(uint32_t ANumeroSrc, const TypeMemoCours& AArticle,
                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    TypeMemoCours m = AArticle;
    if (!fusion->TranslaterCle(ClassOf<TXiCours>(), m.NumeroCours, false) ||
        !fusion->ConvertirDomaineSurFusion(m.Domaine))
        return;
    TrouverOuCreer(FTableDestT->IndexCoursDomaine, ANumeroSrc, m, 0, AErreur);
}
