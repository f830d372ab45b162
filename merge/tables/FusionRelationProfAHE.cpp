#include "merge/tables/FusionRelationProfAHE.h"

#include "tables/people/TableBrv_Professeur.h"

void TFusionRelationProfAHE::FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfAHE& AArticle,
                                                  ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfAHE r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProfesseur, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiAHE>(), r.NumeroAHE, true))
        return;
    TrouverOuCreer(FTableDestT->IndexProfesseurAHE, ANumeroSrc, r, 0, AErreur);
}
