#include "verification/tables/VerificateurInternetInfosDiverses.h"

#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "verification/correcteurs/CorrecteurValeurIndividu.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurInternetInfosDiverses_Base)
TLX_CLASS_IMPL(TVerificateurInternetInfosDiverses)
TLX_VERIFICATEUR_TABLE(TVerificateurInternetInfosDiverses, TXiInternetInfosDiverses)

void TVerificateurInternetInfosDiverses_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroCategorie"});
    DeclarerModifications({u"NumeroEnumere"});
    DeclarerCorrecteur(new TCorrecteurValeurIndividu);
}
