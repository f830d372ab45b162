#include "merge/tables/FusionDivisionGEP.h"

#include "merge/tables/FusionMiroirGEP.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/references/TableBrv_Contrat.h"

void TFusionDivisionGEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeDivisionGEP& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeDivisionGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiEtablissementBase>(), r.NumeroEtablissementBase, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiContrat>(), r.NumeroContrat, true) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiProfesseurGEP>(), r.NumeroProfPrincipal))
        return;
    TrouverOuCreer(FTableDestT->IndexEtablissementPartieNom, ANumeroSrc, r, 0, AErreur);
}
