#include "verification/tables/VerificateurDatesSession.h"

#include "tables/internships/TableBrv_DatesSession.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurDatesSession_Base)
TLX_CLASS_IMPL(TVerificateurDatesSession)
TLX_VERIFICATEUR_TABLE(TVerificateurDatesSession, TXiDatesSession)

void TVerificateurDatesSession_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSession"});
}
