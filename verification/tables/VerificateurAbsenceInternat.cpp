#include "verification/tables/VerificateurAbsenceInternat.h"

#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurAbsenceInternat_Base)
TLX_CLASS_IMPL(TVerificateurAbsenceInternat)
TLX_CLASS_IMPL(TVerificateurSuivisDAbsenceInternat)
TLX_VERIFICATEUR_TABLE(TVerificateurAbsenceInternat, TXiAbsenceInternat)

void TVerificateurAbsenceInternat_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve"});
    DeclarerModifications({u"NumeroMotif", u"NumeroLettreType", u"NumeroSMSType"});
}

void TVerificateurAbsenceInternat::AjouterVerificateurs() {
    TVerificateurAbsenceInternat_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurSuivisDAbsenceInternat);
}
