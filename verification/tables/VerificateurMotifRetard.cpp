#include "verification/tables/VerificateurMotifRetard.h"

#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurMotifRetard_Base)
TLX_CLASS_IMPL(TVerificateurMotifRetard)
TLX_VERIFICATEUR_TABLE(TVerificateurMotifRetard, TXiMotifRetard)

void TVerificateurMotifRetard_Base::AjouterVerificateurs() {
    DeclarerModifications({u"NumeroLettreType", u"NumeroSMSType"});
}
