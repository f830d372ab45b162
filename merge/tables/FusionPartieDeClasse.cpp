#include "merge/tables/FusionPartieDeClasse.h"

#include "merge/tables/FusionMiroirGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Partition.h"

void TFusionPartieDeClasse::FusionnerArticleType(uint32_t ANumeroSrc, const TypePartieDeClasse& AArticle,
                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TFusionBases* f = FusionBases();
    TypePartieDeClasse p = AArticle;
    if (!f->TranslaterCle(ClassOf<TXiClasse>(), p.NumeroClasse, true) ||
        !f->TranslaterCle(ClassOf<TXiPartition>(), p.NumeroPartition, false) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiDivisionGEP>(), p.NumeroDivisionGEP))
        return;
    if (p.GenerationAutomatique == GAPMatiere &&
        !f->TranslaterCle(ClassOf<TXiMatiere>(), p.ValeurGeneration, true))
        return;
    TrouverOuCreer(FTableDestT->IndexPartitionNom, ANumeroSrc, p, 0, AErreur);
}
