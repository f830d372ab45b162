#include "merge/tables/FusionRelationPeriodeNotationClasse.h"

#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_Classe.h"

void TFusionRelationPeriodeNotationClasse::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationPeriodeNotationClasse& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationPeriodeNotationClasse r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiBulletin>(), r.NumeroBulletin, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPeriodeNotation>(), r.NumeroPeriodeNotation, false) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiClasse>(), r.NumeroClasse, true))
        return;
    TrouverOuCreer(FTableDestT->IndexClassePeriode, ANumeroSrc, r, 0, AErreur);
}
