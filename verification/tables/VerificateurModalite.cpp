#include "verification/tables/VerificateurModalite.h"

#include "tables/timetable/TableBrv_Modalite.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurModalite_Base)
TLX_CLASS_IMPL(TVerificateurModalite)
TLX_VERIFICATEUR_TABLE(TVerificateurModalite, TXiModalite)

void TVerificateurModalite_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroModaliteGEP"});
}
