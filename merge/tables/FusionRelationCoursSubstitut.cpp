#include "merge/tables/FusionRelationCoursSubstitut.h"

#include "merge/CustomFusionBasesTlx.h"
#include "tables/timetable/TableBrv_Cours.h"

void TFusionRelationCoursSubstitut::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeRelationCoursSubstitut& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    TypeRelationCoursSubstitut r = AArticle;
    if (!fusion->TranslaterCle(ClassOf<TXiCours>(), r.NumeroCoursNormal, true) ||
        !fusion->TranslaterCle(ClassOf<TXiCours>(), r.NumeroCoursSubstitut, true) ||
        !fusion->ConvertirDomaineSurFusion(r.Domaine))
        return;
    TrouverOuCreer(FTableDestT->IndexNormalSubstitut, ANumeroSrc, r, 0, AErreur);
}
