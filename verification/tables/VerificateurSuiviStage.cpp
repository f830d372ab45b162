#include "verification/tables/VerificateurSuiviStage.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSuiviStage_Base)
TLX_CLASS_IMPL(TVerificateurSuiviStage)
TLX_CLASS_IMPL(TVerificateurLettreTypeDeSuiviStage)
TLX_VERIFICATEUR_TABLE(TVerificateurSuiviStage, TXiSuiviStage)

void TVerificateurSuiviStage_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroStage", u"NumeroObjetDossier"});
    // The table's own reference check already flags a missing letter template, and an article
    // in error never reaches the rules: without its corrector here the template rule's repair
    // would never run.
    DeclarerModifications(
        {u"NumeroLieuDossier", u"NumeroSMSType", u"NumeroMaitreDeStage", u"NumeroIndividu", u"NumeroLettreType"});
}

void TVerificateurSuiviStage::AjouterVerificateurs() {
    TVerificateurSuiviStage_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurLettreTypeDeSuiviStage);
}

void TVerificateurLettreTypeDeSuiviStage::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    const uint32_t lettre = Article<TypeSuiviStage>(ANumeroArticle).NumeroLettreType;
    if (lettre != 0 && lettre != cLettreTypeLibreSuiviStage && !BaseXiBrv()->XiLettreType()->Existe(lettre))
        GenerationErreurStandard(u"NumeroLettreType incorrect", ANumeroArticle, AResultat);
}

void TVerificateurLettreTypeDeSuiviStage::CorrigerArticle(void* ARecord) {
    static_cast<TypeSuiviStage*>(ARecord)->NumeroLettreType = 0;
}
