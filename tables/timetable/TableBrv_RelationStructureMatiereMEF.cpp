#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"

#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

TLX_CLASS_IMPL(TXiRelationStructureMatiereMEF_Base)
TLX_CLASS_IMPL(TXiRelationStructureMatiereMEF)

TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ARelations,
                                                                         TXiStructurePRV* AStructures)
    : FRelations(ARelations), FStructures(AStructures) {
    IndexStructureRelation = DeclarerIndex(true, {u"NumeroStructure", u"NumeroRelationMatiereMEF"});
    IndexRelationStructure = DeclarerIndex(false, {u"NumeroRelationMatiereMEF", u"NumeroStructure"});
}

void TXiRelationStructureMatiereMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FRelations) DeclarerReferencement(u"NumeroRelationMatiereMEF", FRelations, false);
    if (FStructures) DeclarerReferencement(u"NumeroStructure", FStructures, false);
}

uint32_t TXiRelationStructureMatiereMEF::ChercherRelationStructureMatiereMEF(uint32_t AStructure,
                                                                            uint32_t ARelation) {
    TypeRelationStructureMatiereMEF cle{0, AStructure, ARelation};
    return IndexStructureRelation->Chercher(cle);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF::RelationsMatiereMEFDeLaStructure(uint32_t AStructure) {
    std::vector<uint32_t> relations;
    for (uint32_t ligne : NumerosRelationsDeLaStructure(AStructure))
        relations.push_back(GetArticleExistant(ligne)->Contenu().NumeroRelationMatiereMEF);
    return relations;
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF::MEFsDeLaStructure(uint32_t AStructure) {
    std::vector<uint32_t> mefs;
    for (uint32_t relation : RelationsMatiereMEFDeLaStructure(AStructure))
        mefs.push_back(FRelations->GetArticleExistant(relation)->Contenu().NumeroMEF);
    return mefs;
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF::DisciplinesDeLaStructure(uint32_t AStructure) {
    std::vector<uint32_t> disciplines;
    for (uint32_t relation : RelationsMatiereMEFDeLaStructure(AStructure))
        disciplines.push_back(FRelations->GetArticleExistant(relation)->Contenu().NumeroDiscipline);
    return disciplines;
}

bool TXiRelationStructureMatiereMEF::StructureDeLaRelationPourGenreDuree(uint32_t ARelation,
                                                                        TypeGenreDureePrev AGenre,
                                                                        uint32_t& AStructure, uint32_t& ALigne) {
    AStructure = 0;
    ALigne = 0;
    TArticle<TypeRelationMatiereMEF>* relation;
    if (!FRelations || !FStructures || !FRelations->TryGetArticle(ARelation, relation)) return false;
    const TypeRelationMatiereMEF& r = relation->Contenu();
    const TypeDuree duree = AGenre == gdpClasse      ? r.DureeClasseEtablissement
                            : AGenre == gdpDedoublee ? r.DureeDedoubleeEtablissement
                                                     : r.DureeReduiteEtablissement;
    if (!(duree > 0.0)) return false;
    for (uint32_t ligne : NumerosRelationsDeLaRelationMatiereMEF(ARelation)) {
        TArticle<TypeRelationStructureMatiereMEF>* lien;
        TArticle<TypeStructurePRV>* structure;
        if (!TryGetArticle(ligne, lien) || !FStructures->TryGetArticle(lien->Contenu().NumeroStructure, structure))
            continue;
        if (structure->Contenu().GenreDuree != AGenre) continue;
        AStructure = lien->Contenu().NumeroStructure;
        ALigne = ligne;
        return true;
    }
    return false;
}
