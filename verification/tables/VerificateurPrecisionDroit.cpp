#include "verification/tables/VerificateurPrecisionDroit.h"

#include "tables/people/TableBrv_PrecisionDroit.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPrecisionDroit_Base)
TLX_CLASS_IMPL(TVerificateurPrecisionDroit)
TLX_VERIFICATEUR_TABLE(TVerificateurPrecisionDroit, TXiPrecisionDroit)

void TVerificateurPrecisionDroit_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"Pour.NumeroPour", u"Sur.NumeroSur"});
}
