#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"

#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

TLX_CLASS_IMPL(TXiRelationStructureServiceClassePrev_Base)
TLX_CLASS_IMPL(TXiRelationStructureServiceClassePrev)

TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base(
    TXiServicePrevisionnel* AServices, TXiStructureClassePrev* AStructures)
    : FServices(AServices), FStructures(AStructures) {
    IndexStructureService = DeclarerIndex(true, {u"NumeroStructure", u"NumeroService"});
    IndexServiceStructure = DeclarerIndex(false, {u"NumeroService", u"NumeroStructure"});
}

void TXiRelationStructureServiceClassePrev_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FServices) DeclarerReferencement(u"NumeroService", FServices, false);
    if (FStructures) DeclarerReferencement(u"NumeroStructure", FStructures, false);
}

uint32_t TXiRelationStructureServiceClassePrev::ChercherRelationStructureService(uint32_t AStructure,
                                                                                uint32_t AService) {
    TypeRelationStructureServiceClassePrev cle{0, AStructure, AService};
    return IndexStructureService->Chercher(cle);
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev::NumerosServicesDeLaStructure(uint32_t AStructure) {
    std::vector<uint32_t> services;
    for (uint32_t ligne : NumerosRelationsDeLaStructureClassePrev(AStructure))
        services.push_back(GetArticleExistant(ligne)->Contenu().NumeroService);
    return services;
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev::StructuresDuService(uint32_t AService) {
    std::vector<uint32_t> structures;
    for (uint32_t ligne :
         NumerosParChamp(IndexServiceStructure, &TypeRelationStructureServiceClassePrev::NumeroService, AService))
        structures.push_back(GetArticleExistant(ligne)->Contenu().NumeroStructure);
    return structures;
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev::StructuresDuServiceDeDiscipline(uint32_t AService,
                                                                                           uint32_t ADiscipline) {
    std::vector<uint32_t> structures = StructuresDuService(AService);
    std::erase_if(structures, [&](uint32_t s) {
        TArticle<TypeStructureClassePrev>* structure;
        return !FStructures || !FStructures->TryGetArticle(s, structure) ||
               structure->Contenu().NumeroDiscipline != ADiscipline;
    });
    return structures;
}

uint32_t TXiRelationStructureServiceClassePrev::StructureDuServicePourGenreDuree(uint32_t AService,
                                                                                TypeGenreDureePrev AGenre) {
    uint32_t resultat = 0;
    TArticle<TypeStructureClassePrev>* structure;
    for (uint32_t s : StructuresDuService(AService))
        if (FStructures && FStructures->TryGetArticle(s, structure) && structure->Contenu().GenreDuree == AGenre)
            resultat = s;
    return resultat;
}
