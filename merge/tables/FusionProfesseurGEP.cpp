#include "merge/tables/FusionProfesseurGEP.h"

#include "merge/tables/FusionMiroirGEP.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"

void TFusionProfesseurGEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeProfesseurGEP& AArticle,
                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeProfesseurGEP r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiEtablissementBase>(), r.NumeroEtablissementBase, true) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiDisciplineGEP>(), r.NumeroDiscipline))
        return;
    TrouverOuCreer(FTableDestT->IndexEtablissementIndividu, ANumeroSrc, r, 0, AErreur);
}
