#include "verification/tables/VerificateurSuiviAbsenceRetard.h"

#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSuiviAbsenceRetard_Base)
TLX_CLASS_IMPL(TVerificateurSuiviAbsenceRetard)
TLX_VERIFICATEUR_TABLE(TVerificateurSuiviAbsenceRetard, TXiSuiviAbsenceRetard)

void TVerificateurSuiviAbsenceRetard_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroElement"});
    DeclarerModifications({u"NumeroLettreType", u"NumeroSMSType", u"Envoi.NumeroMedia", u"Envoi.NumeroPersonnel", u"Reponse.NumeroMedia", u"Reponse.NumeroPersonnel"});
}
