#include "tables/marks/TableBrv_NoteExamen.h"

#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TXiNoteExamen_Base)
TLX_CLASS_IMPL(TXiNoteExamen)

TXiNoteExamen_Base::TXiNoteExamen_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres,
                                       TXiPeriodeNotation* APeriodes)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FPeriodes(APeriodes) {
    IndexEleveMetaMatiere = DeclarerIndex(true, {u"NumeroEleve", u"NumeroMetaMatiere"});
    IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
    IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiNoteExamen_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FMetaMatieres) DeclarerReferencement(u"NumeroMetaMatiere", FMetaMatieres, false);
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, true);
}
