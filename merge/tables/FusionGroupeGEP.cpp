#include "merge/tables/FusionGroupeGEP.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_Contrat.h"

void TFusionGroupeGEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeGroupeGEP& AArticle,
                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeGroupeGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiEtablissementBase>(), r.NumeroEtablissementBase, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiContrat>(), r.NumeroContrat, true))
        return;
    TrouverOuCreer(FTableDestT->IndexEtablissementNom, ANumeroSrc, r, 0, AErreur);
}
