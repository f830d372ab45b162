#include "merge/tables/FusionSaisiePrecision.h"

#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

void TFusionSaisiePrecision::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSaisiePrecision& AArticle,
                                                  ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeSaisiePrecision s = AArticle;
    TFusionBases* f = FusionBases();
    if (!f->TranslaterCle(ClassOf<TXiRelationCoursRessource>(), s.NumeroRelationCoursRessource, true) ||
        !f->TranslaterCle(ClassOf<TXiPartition>(), s.NumeroPartitionImposee, false) ||
        !f->TranslaterCle(ClassOf<TXiMatiere>(), s.NumeroMatierePrecisee, true) ||
        !f->TranslaterCle(ClassOf<TXiAlternance>(), s.NumeroAlternancePrecisee, true) ||
        !f->TranslaterCle(ClassOf<TXiPonderation>(), s.NumeroPonderationPrecisee, true))
        return;
    CreerArticleDest(ANumeroSrc, s, AErreur);
}
