#include "merge/tables/FusionRelationMatiereEleve.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Matiere.h"

void TFusionRelationMatiereEleve::FusionnerArticleType(uint32_t ANumeroSrc,
                                                       const TypeRelationMatiereEleve& AArticle,
                                                       ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationMatiereEleve r = AArticle;
    TFusionBases* f = FusionBases();
    if (!(f->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiere, true) &&
          f->TranslaterCle(ClassOf<TXiEleve>(), r.NumeroEleve, true)))
        return;
    uint32_t dest = 0;
    TrouverOuCreerMultiIndex({FTableDestT->IndexAnneeEleveMatiere, FTableDestT->IndexAnneeEleveOrdre},
                             AErreur, dest, {0, 0}, r, ANumeroSrc);
}
