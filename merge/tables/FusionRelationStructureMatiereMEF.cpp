#include "merge/tables/FusionRelationStructureMatiereMEF.h"

#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

void TFusionRelationStructureMatiereMEF::FusionnerArticleType(uint32_t ANumeroSrc,
                                                              const TypeRelationStructureMatiereMEF& AArticle,
                                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationStructureMatiereMEF r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiStructurePRV>(), r.NumeroStructure, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiRelationMatiereMEF>(), r.NumeroRelationMatiereMEF, true))
        return;
    TrouverOuCreer(FTableDestT->IndexStructureRelation, ANumeroSrc, r, 0, AErreur);
}
