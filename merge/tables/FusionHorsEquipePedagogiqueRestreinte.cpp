#include "merge/tables/FusionHorsEquipePedagogiqueRestreinte.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"

void TFusionHorsEquipePedagogiqueRestreinte::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeHorsEquipePedagogiqueRestreinte& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeHorsEquipePedagogiqueRestreinte r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProfesseur, false) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiClasse>(), r.NumeroClasse, false))
        return;
    TrouverOuCreer(FTableDestT->IndexProfesseurClasse, ANumeroSrc, r, 0, AErreur);
}
