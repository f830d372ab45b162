#include "verification/tables/VerificateurInternetCategorie.h"

#include "tables/web/TableBrv_InternetCategorie.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurInternetCategorie_Base)
TLX_CLASS_IMPL(TVerificateurInternetCategorie)
TLX_VERIFICATEUR_TABLE(TVerificateurInternetCategorie, TXiInternetCategorie)

void TVerificateurInternetCategorie_Base::AjouterVerificateurs() {
    DeclarerModifications({u"NumeroFichierExterne"});
}
