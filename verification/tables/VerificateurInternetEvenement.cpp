#include "verification/tables/VerificateurInternetEvenement.h"

#include "tables/web/TableBrv_InternetEvenement.h"
#include "verification/correcteurs/CorrecteurValeurIndividu.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurInternetEvenement_Base)
TLX_CLASS_IMPL(TVerificateurInternetEvenement)
TLX_VERIFICATEUR_TABLE(TVerificateurInternetEvenement, TXiInternetEvenement)

void TVerificateurInternetEvenement_Base::AjouterVerificateurs() {
    DeclarerCorrecteur(new TCorrecteurValeurIndividu);
}
