#include "verification/tables/VerificateurInternetReponseQuest.h"

#include "tables/web/TableBrv_InternetReponseQuest.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurInternetReponseQuest_Base)
TLX_CLASS_IMPL(TVerificateurInternetReponseQuest)
TLX_VERIFICATEUR_TABLE(TVerificateurInternetReponseQuest, TXiInternetReponseQuest)

void TVerificateurInternetReponseQuest_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroInternetInfosDiverses", u"NumeroEleve"});
}
