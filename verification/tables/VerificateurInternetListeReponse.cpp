#include "verification/tables/VerificateurInternetListeReponse.h"

#include "tables/web/TableBrv_InternetListeReponse.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurInternetListeReponse_Base)
TLX_CLASS_IMPL(TVerificateurInternetListeReponse)
TLX_VERIFICATEUR_TABLE(TVerificateurInternetListeReponse, TXiInternetListeReponse)

void TVerificateurInternetListeReponse_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEnumere"});
}
