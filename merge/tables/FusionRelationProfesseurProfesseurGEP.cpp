#include "merge/tables/FusionRelationProfesseurProfesseurGEP.h"

#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/people/TableBrv_Professeur.h"

void TFusionRelationProfesseurProfesseurGEP::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationProfesseurProfesseurGEP& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfesseurProfesseurGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProfesseur, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiProfesseurGEP>(), r.NumeroProfesseurGEP, false))
        return;
    if (r.NumeroProfesseurGEP != 0 && FTableDestT->IndexProfesseurGEP->Chercher(&r, 1) != 0) return;
    TrouverOuCreer(FTableDestT->IndexProfesseurProfesseurGEP, ANumeroSrc, r, 0, AErreur);
}
