#include "merge/tables/FusionRelationClasseMatiere.h"

#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

void TFusionRelationClasseMatiere::FusionnerArticleType(uint32_t ANumeroSrc,
                                                        const TypeRelationClasseMatiere& AArticle,
                                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationClasseMatiere r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiClasse>(), r.NumeroClasse, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiere, true))
        return;
    TrouverOuCreer(FTableDestT->IndexClasseMatiere, ANumeroSrc, r, 0, AErreur);
}
