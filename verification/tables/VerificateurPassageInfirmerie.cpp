#include "verification/tables/VerificateurPassageInfirmerie.h"

#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPassageInfirmerie_Base)
TLX_CLASS_IMPL(TVerificateurPassageInfirmerie)
TLX_VERIFICATEUR_TABLE(TVerificateurPassageInfirmerie, TXiPassageInfirmerie)

void TVerificateurPassageInfirmerie_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve"});
    DeclarerModifications({u"NumeroAccompagnateur"});
}
