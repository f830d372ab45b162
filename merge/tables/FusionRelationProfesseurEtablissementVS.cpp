#include "merge/tables/FusionRelationProfesseurEtablissementVS.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_Professeur.h"

void TFusionRelationProfesseurEtablissementVS::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationProfesseurEtablissementVS& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfesseurEtablissementVS r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProfesseur, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiEtablissement>(), r.NumeroEtablissement, true))
        return;
    TrouverOuCreer(FTableDestT->IndexProfesseurEtablissement, ANumeroSrc, r, 0, AErreur);
}
