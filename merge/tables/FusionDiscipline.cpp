#include "merge/tables/FusionDiscipline.h"

#include "merge/tables/FusionMiroirGEP.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"

void TFusionDiscipline::FusionnerArticleType(uint32_t ANumeroSrc, const TypeDiscipline& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeDiscipline d = AArticle;
    if (!fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiDisciplineGEP>(), d.NumeroDisciplineGEP))
        return;
    TrouverOuCreer(FTableDestT->IndexNom, ANumeroSrc, d, 0, AErreur);
}
