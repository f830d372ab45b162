#include "verification/tables/VerificateurDispense.h"

#include "tables/schoollife/TableBrv_Dispense.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurDispense_Base)
TLX_CLASS_IMPL(TVerificateurDispense)
TLX_VERIFICATEUR_TABLE(TVerificateurDispense, TXiDispense)

void TVerificateurDispense_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve", u"NumeroMatiere"});
}
