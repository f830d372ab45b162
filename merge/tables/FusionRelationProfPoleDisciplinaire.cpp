#include "merge/tables/FusionRelationProfPoleDisciplinaire.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"

void TFusionRelationProfPoleDisciplinaire::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationProfPoleDisciplinaire& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfPoleDisciplinaire r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProf, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPoleDisciplinaire>(), r.NumeroPole, true))
        return;
    TrouverOuCreer(FTableDestT->IndexPoleProf, ANumeroSrc, r, 0, AErreur);
}
