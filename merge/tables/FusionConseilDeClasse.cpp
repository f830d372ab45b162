#include "merge/tables/FusionConseilDeClasse.h"

#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Cours.h"

void TFusionConseilDeClasse::FusionnerArticleType(uint32_t ANumeroSrc, const TypeConseilDeClasse& AArticle,
                                                  ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeConseilDeClasse c = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiSessionConseil>(), c.NumeroSession, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiCours>(), c.NumeroCours, true))
        return;
    c.EstExtrait = true;
    TrouverOuCreer(FTableDestT->IndexCours, ANumeroSrc, c, 0, AErreur);
}
