#include "verification/tables/VerificateurNoteExamen.h"

#include "tables/marks/TableBrv_NoteExamen.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurNoteExamen_Base)
TLX_CLASS_IMPL(TVerificateurNoteExamen)
TLX_VERIFICATEUR_TABLE(TVerificateurNoteExamen, TXiNoteExamen)

void TVerificateurNoteExamen_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroMetaMatiere"});
    DeclarerModifications({u"NumeroPeriodeNotation"});
}
