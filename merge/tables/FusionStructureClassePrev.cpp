#include "merge/tables/FusionStructureClassePrev.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

bool TFusionStructureClassePrev::ServiceDestDeStructure(uint32_t ANumeroSrc, uint32_t& ANumeroService) const {
    ANumeroService = 0;
    TXiRelationStructureServiceClassePrev* liensSrc =
        fusion_tlx::BaseSrc(FusionBases())->XiRelationStructureServiceClassePrev();
    uint32_t service = 0;
    TypeRelationStructureServiceClassePrev lien{};
    for (uint32_t numero : liensSrc->NumerosRelationsDeLaStructureClassePrev(ANumeroSrc))
        if (liensSrc->TryLireArticle(numero, lien)) {
            service = lien.NumeroService;
            break;
        }
    if (!FusionBases()->TranslaterCle(ClassOf<TXiServicePrevisionnel>(), service, true)) return false;
    if (!fusion_tlx::BaseDest(FusionBases())->XiServicePrevisionnel()->EstPereActifAvecDuree(service))
        return false;
    ANumeroService = service;
    return true;
}

bool TFusionStructureClassePrev::StructureDestDuService(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree,
                                                        uint32_t& ANumeroStructure) const {
    ANumeroStructure = 0;
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    if (!dest->XiServicePrevisionnel()->EstPereActifAvecDuree(ANumeroService)) return false;
    for (uint32_t numero : dest->XiRelationStructureServiceClassePrev()->StructuresDuService(ANumeroService)) {
        TypeStructureClassePrev s{};
        // A link to a structure that is gone is a broken base: the read raises.
        FTableDestT->LireArticle(numero, s);
        if (s.GenreDuree == AGenreDuree && (ANumeroStructure == 0 || numero < ANumeroStructure))
            ANumeroStructure = numero;
    }
    return ANumeroStructure != 0;
}

void TFusionStructureClassePrev::FusionnerArticleType(uint32_t ANumeroSrc, const TypeStructureClassePrev& AArticle,
                                                      ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeStructureClassePrev s = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiDiscipline>(), s.NumeroDiscipline, false)) return;
    uint32_t service = 0;
    if (!ServiceDestDeStructure(ANumeroSrc, service)) return;
    uint32_t structure = 0;
    if (StructureDestDuService(service, s.GenreDuree, structure)) {
        CreerTranslationIdent(ANumeroSrc, structure);
        return;
    }
    CreerArticleDest(ANumeroSrc, s, AErreur);
}
