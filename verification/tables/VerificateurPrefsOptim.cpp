#include "verification/tables/VerificateurPrefsOptim.h"

#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPrefsOptim_Base)
TLX_CLASS_IMPL(TVerificateurPrefsOptim)
TLX_VERIFICATEUR_TABLE(TVerificateurPrefsOptim, TXiPrefsOptim)

void TVerificateurPrefsOptim_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRessource"});
}
