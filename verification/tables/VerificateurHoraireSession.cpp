#include "verification/tables/VerificateurHoraireSession.h"

#include "tables/marks/TableBrv_HoraireSession.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurHoraireSession_Base)
TLX_CLASS_IMPL(TVerificateurHoraireSession)
TLX_VERIFICATEUR_TABLE(TVerificateurHoraireSession, TXiHoraireSession)

void TVerificateurHoraireSession_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSession"});
}
