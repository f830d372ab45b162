#include "merge/tables/FusionPartition.h"

#include "tables/timetable/TableBrv_Classe.h"

void TFusionPartition::FusionnerArticleType(uint32_t ANumeroSrc, const TypePartition& AArticle,
                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypePartition p = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiClasse>(), p.NumeroClasse, true)) return;
    TrouverOuCreer(FTableDestT->IndexClasseNom, ANumeroSrc, p, 0, AErreur);
}
