#include "merge/tables/FusionRelationStructureServiceClassePrev.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

void TFusionRelationStructureServiceClassePrev::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationStructureServiceClassePrev& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationStructureServiceClassePrev r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiStructureClassePrev>(), r.NumeroStructure, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiServicePrevisionnel>(), r.NumeroService, true))
        return;
    TXiServicePrevisionnel* services = fusion_tlx::BaseDest(FusionBases())->XiServicePrevisionnel();
    if (!services->EstPereActifAvecDuree(r.NumeroService)) return;
    TrouverOuCreer(FTableDestT->IndexStructureService, ANumeroSrc, r, 0, AErreur);
}
