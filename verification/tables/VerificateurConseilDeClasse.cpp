#include "verification/tables/VerificateurConseilDeClasse.h"

#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurConseilDeClasse_Base)
TLX_CLASS_IMPL(TVerificateurConseilDeClasse)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeConseilDeClasse)
TLX_VERIFICATEUR_TABLE(TVerificateurConseilDeClasse, TXiConseilDeClasse)

void TVerificateurConseilDeClasse_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    // The service's deletion reads the council's session: one of a missing session goes through
    // the table's.
    DeclarerSuppressions({u"NumeroSession"});
    DeclarerCorrecteur(new TCorrecteurSuppressionDeConseilDeClasse(u"NumeroCours"));
}
