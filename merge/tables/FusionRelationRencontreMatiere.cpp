#include "merge/tables/FusionRelationRencontreMatiere.h"

#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/timetable/TableBrv_Matiere.h"

void TFusionRelationRencontreMatiere::FusionnerArticleType(uint32_t ANumeroSrc,
                                                           const TypeRelationRencontreMatiere& AArticle,
                                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationRencontreMatiere r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiRencontre>(), r.NumeroRencontre, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiere, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiereUtilisateur, false))
        return;
    TrouverOuCreer(FTableDestT->IndexRencontreMatiere, ANumeroSrc, r, 0, AErreur);
}
