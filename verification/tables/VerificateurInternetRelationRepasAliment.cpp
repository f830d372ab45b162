#include "verification/tables/VerificateurInternetRelationRepasAliment.h"

#include "tables/web/TableBrv_InternetRelationRepasAliment.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurInternetRelationRepasAliment_Base)
TLX_CLASS_IMPL(TVerificateurInternetRelationRepasAliment)
TLX_VERIFICATEUR_TABLE(TVerificateurInternetRelationRepasAliment, TXiInternetRelationRepasAliment)

void TVerificateurInternetRelationRepasAliment_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroInternetRepas", u"NumeroInternetAliment"});
}
