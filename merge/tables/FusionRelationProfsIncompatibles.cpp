#include "merge/tables/FusionRelationProfsIncompatibles.h"

#include "tables/people/TableBrv_Professeur.h"

#include <utility>

void TFusionRelationProfsIncompatibles::FusionnerArticleType(uint32_t ANumeroSrc,
                                                             const TypeRelationProfsIncompatibles& AArticle,
                                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfsIncompatibles r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProf1, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProf2, true))
        return;
    // The pair is the same whichever teacher comes first: held the other way round, it is found.
    TypeRelationProfsIncompatibles inverse = r;
    std::swap(inverse.NumeroProf1, inverse.NumeroProf2);
    TypeRelationProfsIncompatibles trouve{};
    if (TrouverArticleDest(FTableDestT->IndexProf1Prof2, ANumeroSrc, &trouve, &inverse) != 0) return;
    TrouverOuCreer(FTableDestT->IndexProf1Prof2, ANumeroSrc, r, 0, AErreur);
}
