#include "merge/tables/FusionRelationProfsIncompatibles.h"

#include "tables/people/TableBrv_Professeur.h"

void TFusionRelationProfsIncompatibles::FusionnerArticleType(uint32_t ANumeroSrc,
                                                             const TypeRelationProfsIncompatibles& AArticle,
                                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfsIncompatibles r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProf1, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProf2, true))
        return;
    TrouverOuCreer(FTableDestT->IndexProf1Prof2, ANumeroSrc, r, 0, AErreur);
}
