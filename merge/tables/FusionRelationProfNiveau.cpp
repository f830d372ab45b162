#include "merge/tables/FusionRelationProfNiveau.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"

void TFusionRelationProfNiveau::FusionnerArticleType(uint32_t ANumeroSrc,
                                                     const TypeRelationProfNiveau& AArticle,
                                                     ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfNiveau r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProf, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiNiveau>(), r.NumeroNiveau, true))
        return;
    TrouverOuCreer(FTableDestT->IndexProfNiveau, ANumeroSrc, r, 0, AErreur);
}
