#include "verification/tables/VerificateurProgrammationPunition.h"

#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurProgrammationPunition_Base)
TLX_CLASS_IMPL(TVerificateurProgrammationPunition)
TLX_VERIFICATEUR_TABLE(TVerificateurProgrammationPunition, TXiProgrammationPunition)

void TVerificateurProgrammationPunition_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroPunition"});
    DeclarerModifications({u"NumeroLieuDossier", u"NumeroPersonnelSurveillant", u"NumeroProfesseurSurveillant", u"NumeroReportPunition"});
}
