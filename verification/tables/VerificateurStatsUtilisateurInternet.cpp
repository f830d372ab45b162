#include "verification/tables/VerificateurStatsUtilisateurInternet.h"

#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurStatsUtilisateurInternet_Base)
TLX_CLASS_IMPL(TVerificateurStatsUtilisateurInternet)
TLX_VERIFICATEUR_TABLE(TVerificateurStatsUtilisateurInternet, TXiStatsUtilisateurInternet)

void TVerificateurStatsUtilisateurInternet_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroUtilisateur"});
}
