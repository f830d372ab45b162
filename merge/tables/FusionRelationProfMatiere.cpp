#include "merge/tables/FusionRelationProfMatiere.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Matiere.h"

void TFusionRelationProfMatiere::FusionnerArticleType(uint32_t ANumeroSrc,
                                                      const TypeRelationProfMatiere& AArticle,
                                                      ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfMatiere r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProf, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiere, true))
        return;
    TrouverOuCreer(FTableDestT->IndexMatiereProf, ANumeroSrc, r, 0, AErreur);
}
