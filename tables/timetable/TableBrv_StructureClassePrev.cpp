#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include "tables/references/TableBrv_Discipline.h"

TLX_CLASS_IMPL(TXiStructureClassePrev_Base)
TLX_CLASS_IMPL(TXiStructureClassePrev)

TXiStructureClassePrev_Base::TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines) : FDisciplines(ADisciplines) {
    IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiStructureClassePrev_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
}

void TXiStructureClassePrev::RemplirArticleDefaut(TypeStructureClassePrev& ARecord) {
    TXiStructureClassePrev_Base::RemplirArticleDefaut(ARecord);
    ARecord.NumeroDiscipline = 0;
    ARecord.Effectif = -1;
    ARecord.NombreStructures = uint32_t(-101);
}
