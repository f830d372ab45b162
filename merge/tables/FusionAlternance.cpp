#include "merge/tables/FusionAlternance.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"

#include <algorithm>

bool TFusionAlternance::EstRythmePredefini(TypeOrigineCreationAlternance AOrigine) {
    return AOrigine == OCA_Pre_H || AOrigine == OCA_Pre_Q || AOrigine == OCA_Pre_Q1 || AOrigine == OCA_Pre_Q2;
}

void TFusionAlternance::FusionnerArticleType(uint32_t ANumeroSrc, const TypeAlternance& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    const TypeParametreTlxFusion* p = fusion->ParametreTlxFusion();
    const bool conversion = ParametresFusion()->ModeEnCours() == MF_Conversion;
    if (!conversion && p && p->ContextesFusion.Contains(cfDansPeriode) &&
        !(p->DomaineFusion == CDomainePlein))
        return;
    TypeAlternance a = AArticle;
    if (!conversion) {
        const int32_t semaines = fusion->BaseBrvDest()->ParametresAnnee()->NombreSemaines();
        a.Numerateur = std::min<uint32_t>(a.Numerateur, uint32_t(std::max(semaines, 0)));
    }
    const bool predefinie = a.OrigineCreation >= OCA_Vide && a.OrigineCreation <= OCA_PreSiSem_S2;
    if (!predefinie) {
        TrouverOuCreer(FTableDestT->IndexCode, ANumeroSrc, a, 0, AErreur);
        return;
    }
    uint32_t dest = 0;
    TrouverOuCreerMultiIndex({FTableDestT->IndexOrigine, FTableDestT->IndexCode}, AErreur, dest, {1, 0}, a,
                             ANumeroSrc);
    if (!AErreur && dest != 0 && conversion && EstRythmePredefini(a.OrigineCreation))
        ModifierArticleDest(dest, a, AErreur);
}
