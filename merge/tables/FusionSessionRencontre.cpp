#include "merge/tables/FusionSessionRencontre.h"

#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/LibelleUniqueFusion.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

void TFusionSessionRencontre::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSessionRencontre& AArticle,
                                                   ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeSessionRencontre s = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiPeriodeCalendrier>(), s.NumeroPeriodeCalendrier, true))
        return;
    const TypeParametreTlxFusion* p =
        fusion_tlx::Fusion(FusionBases())->ParametreTlxFusion();
    if (ParametresFusion()->ModeEnCours() == MF_Fusion && p &&
        !p->TableauSessionsRencontres.Contains(ANumeroSrc))
        return;
    TLibelleUniqueFusion::Rendre(FTableDestT->IndexLibelle, s);
    CreerArticleDest(ANumeroSrc, s, AErreur);
}
