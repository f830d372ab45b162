#include "verification/tables/VerificateurMotifAbsenceEleve.h"

#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurMotifAbsenceEleve_Base)
TLX_CLASS_IMPL(TVerificateurMotifAbsenceEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurMotifAbsenceEleve, TXiMotifAbsenceEleve)

void TVerificateurMotifAbsenceEleve_Base::AjouterVerificateurs() {
    DeclarerModifications({u"NumeroLettreType", u"NumeroSMSType"});
}
