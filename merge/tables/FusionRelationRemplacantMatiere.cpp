#include "merge/tables/FusionRelationRemplacantMatiere.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Matiere.h"

void TFusionRelationRemplacantMatiere::FusionnerArticleType(uint32_t ANumeroSrc,
                                                            const TypeRelationRemplacantMatiere& AArticle,
                                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationRemplacantMatiere r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroRemplacant, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiere, true))
        return;
    TrouverOuCreer(FTableDestT->IndexRemplacantMatiere, ANumeroSrc, r, 0, AErreur);
}
