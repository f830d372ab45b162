#include "verification/tables/VerificateurReportPunition.h"

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurReportPunition_Base)
TLX_CLASS_IMPL(TVerificateurReportPunition)
TLX_CLASS_IMPL(TVerificateurProgrammationDeReportPunition)
TLX_VERIFICATEUR_TABLE(TVerificateurReportPunition, TXiReportPunition)

void TVerificateurReportPunition_Base::AjouterVerificateurs() {
    DeclarerModifications({u"NumeroLieuDossier", u"NumeroPersonnelSurveillant", u"NumeroProfesseurSurveillant"});
}

void TVerificateurReportPunition::AjouterVerificateurs() {
    TVerificateurReportPunition_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurProgrammationDeReportPunition);
}

void TVerificateurProgrammationDeReportPunition::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                        ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (BaseXiBrv()->XiProgrammationPunition()->ProgrammationsDeReport(ANumeroArticle).empty())
        GenerationErreurStandard(u"ReportPunition fantôme", ANumeroArticle, AResultat);
}

void TVerificateurProgrammationDeReportPunition::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                          ComPtr<IErreur>& AResultat) {
    TSuppressionParService::Supprimer<IServiceReportPunition>(FBaseXi, ANumeroArticle, AOptions, AResultat);
}
