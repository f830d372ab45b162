#include "verification/tables/VerificateurClassePrev.h"

#include "tables/timetable/TableBrv_ClassePrev.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurClassePrev_Base)
TLX_CLASS_IMPL(TVerificateurClassePrev)
TLX_VERIFICATEUR_TABLE(TVerificateurClassePrev, TXiClassePrev)

void TVerificateurClassePrev_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroNiveau"});
}
