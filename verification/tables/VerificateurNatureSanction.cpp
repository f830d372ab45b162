#include "verification/tables/VerificateurNatureSanction.h"

#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurNatureSanction_Base)
TLX_CLASS_IMPL(TVerificateurNatureSanction)
TLX_VERIFICATEUR_TABLE(TVerificateurNatureSanction, TXiNatureSanction)

void TVerificateurNatureSanction_Base::AjouterVerificateurs() {
    DeclarerModifications({u"NumeroLettreType", u"NumeroSMSType"});
}
