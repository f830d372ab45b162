#include "merge/tables/FusionCoursGenantSession.h"

#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Cours.h"

void TFusionCoursGenantSession::FusionnerArticleType(uint32_t ANumeroSrc,
                                                     const TypeCoursGenantSession& AArticle,
                                                     ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeCoursGenantSession c = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiSessionConseil>(), c.NumeroSession, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiCours>(), c.NumeroCours, true))
        return;
    TrouverOuCreer(FTableDestT->IndexSessionCours, ANumeroSrc, c, 0, AErreur);
}
