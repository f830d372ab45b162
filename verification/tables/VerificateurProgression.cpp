#include "verification/tables/VerificateurProgression.h"

#include "tables/homework/TableBrv_Progression.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurProgression_Base)
TLX_CLASS_IMPL(TVerificateurProgression)
TLX_VERIFICATEUR_TABLE(TVerificateurProgression, TXiProgression)

void TVerificateurProgression_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroNiveau", u"NumeroMatiere"});
}
