#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"

#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

TLX_CLASS_IMPL(TXiRelationDisciplineStructurePRV_Base)
TLX_CLASS_IMPL(TXiRelationDisciplineStructurePRV)

TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base(TXiDiscipline* ADisciplines,
                                                                               TXiStructurePRV* AStructures)
    : FDisciplines(ADisciplines), FStructures(AStructures) {
    IndexStructureGenreIndice =
        DeclarerIndex(true, {u"NumeroStructure", u"GenreStructure", u"IndiceStructure"});
    IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiRelationDisciplineStructurePRV_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
    if (FStructures) DeclarerReferencement(u"NumeroStructure", FStructures, false);
}

std::vector<uint32_t>
TXiRelationDisciplineStructurePRV::LiensDeStructurePourDiscipline(uint32_t AStructure, uint32_t ADiscipline) {
    std::vector<uint32_t> liens;
    for (uint32_t lien : LiensDeStructure(AStructure)) {
        const uint32_t discipline = GetArticleExistant(lien)->Contenu().NumeroDiscipline;
        if (discipline == 0 || discipline == ADiscipline) liens.push_back(lien);
    }
    return liens;
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV::LiensDeMatierePourDiscipline(uint32_t AMatiere,
                                                                                      uint32_t ADiscipline) {
    std::vector<uint32_t> liens;
    if (!FStructures) return liens;
    for (uint32_t structure : FStructures->NumerosStructuresDeLaMatiere(AMatiere)) {
        const std::vector<uint32_t> deStructure = LiensDeStructurePourDiscipline(structure, ADiscipline);
        liens.insert(liens.end(), deStructure.begin(), deStructure.end());
    }
    return liens;
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV::LiensDeStructureDeGenre(uint32_t AStructure,
                                                                                 TypeGenreStructure AGenre) {
    std::vector<uint32_t> liens;
    for (uint32_t lien : LiensDeStructure(AStructure))
        if (GetArticleExistant(lien)->Contenu().GenreStructure == AGenre) liens.push_back(lien);
    return liens;
}
