#include "merge/tables/FusionRelationClasseSessionRencontre.h"

#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_Classe.h"

void TFusionRelationClasseSessionRencontre::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationClasseSessionRencontre& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationClasseSessionRencontre r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiClasse>(), r.NumeroClasse, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiSessionRencontre>(), r.NumeroSession, true))
        return;
    TrouverOuCreer(FTableDestT->IndexClasseSession, ANumeroSrc, r, 0, AErreur);
}
