#include "merge/tables/FusionRelationMatiereMatiereGEP.h"

#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/timetable/TableBrv_Matiere.h"

void TFusionRelationMatiereMatiereGEP::FusionnerArticleType(uint32_t ANumeroSrc,
                                                            const TypeRelationMatiereMatiereGEP& AArticle,
                                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationMatiereMatiereGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiere, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMatiereGEP>(), r.NumeroMatiereGEP, false))
        return;
    TrouverOuCreer(FTableDestT->IndexMatiereMatiereGEP, ANumeroSrc, r, 0, AErreur);
}
