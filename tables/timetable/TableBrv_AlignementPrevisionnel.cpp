#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"

#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiAlignementPrevisionnel_Base)
TLX_CLASS_IMPL(TXiAlignementPrevisionnel)

TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres) {
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiAlignementPrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
}
