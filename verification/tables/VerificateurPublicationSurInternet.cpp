#include "verification/tables/VerificateurPublicationSurInternet.h"

#include "tables/web/TableBrv_PublicationSurInternet.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPublicationSurInternet_Base)
TLX_CLASS_IMPL(TVerificateurPublicationSurInternet)
TLX_VERIFICATEUR_TABLE(TVerificateurPublicationSurInternet, TXiPublicationSurInternet)

void TVerificateurPublicationSurInternet_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"IdentPere"});
}
