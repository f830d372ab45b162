#include "verification/tables/VerificateurCommunication.h"

#include "tables/schoollife/TableBrv_Communication.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCommunication_Base)
TLX_CLASS_IMPL(TVerificateurCommunication)
TLX_VERIFICATEUR_TABLE(TVerificateurCommunication, TXiCommunication)

void TVerificateurCommunication_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve"});
    DeclarerModifications({u"NumeroMedia", u"NumeroPersonnel", u"NumeroLettreEnvoyee", u"NumeroSMSType"});
}
