#include "verification/tables/VerificateurNaturePunition.h"

#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurNaturePunition_Base)
TLX_CLASS_IMPL(TVerificateurNaturePunition)
TLX_VERIFICATEUR_TABLE(TVerificateurNaturePunition, TXiNaturePunition)

void TVerificateurNaturePunition_Base::AjouterVerificateurs() {
    DeclarerModifications({u"NumeroLettreType", u"NumeroSMSType"});
}
