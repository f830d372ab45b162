#include "verification/tables/VerificateurReportPunition.h"

#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurReportPunition_Base)
TLX_CLASS_IMPL(TVerificateurReportPunition)
TLX_VERIFICATEUR_TABLE(TVerificateurReportPunition, TXiReportPunition)

void TVerificateurReportPunition_Base::AjouterVerificateurs() {
    DeclarerModifications({u"NumeroLieuDossier", u"NumeroPersonnelSurveillant", u"NumeroProfesseurSurveillant"});
}
