#include "verification/tables/VerificateurRetard.h"

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TVerificateurRetard_Base)
TLX_CLASS_IMPL(TVerificateurRetard)
TLX_CLASS_IMPL(TVerificateurSuivisDeRetard)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeRetard)
TLX_VERIFICATEUR_TABLE(TVerificateurRetard, TXiRetard)

void TVerificateurRetard_Base::AjouterVerificateurs() {
    DeclarerCorrecteur(new TCorrecteurSuppressionDeRetard(u"NumeroEleve"));
    DeclarerModifications({u"NumeroMotif", u"NumeroLettreType", u"NumeroLettreTypeEntreprise", u"NumeroSMSType",
                           u"NumeroProfesseur", u"NumeroPunition"});
}

void TVerificateurRetard::AjouterVerificateurs() {
    TVerificateurRetard_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurSuivisDeRetard);
}

void TVerificateurSuivisDeRetard::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (BaseXiBrv()->XiSuiviAbsenceRetard()->SuivisDEnregistrement(ANumeroArticle, GAR_Retard).empty())
        GenerationErreurStandard(u"Suivi Retard manquant", ANumeroArticle, AResultat);
}

void TVerificateurSuivisDeRetard::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                           ComPtr<IErreur>& AResultat) {
    // The re-test then finds the follow-up.
    AResultat = nullptr;
    TypeSuiviAbsenceRetard suivi{};
    BaseXiBrv()->XiSuiviAbsenceRetard()->RemplirArticleDefaut(suivi);
    suivi.GenreAbsenceRetard = GAR_Retard;
    suivi.NumeroElement = ANumeroArticle;
    uint32_t cree = 0;
    TFournisseurVerification::Service<IServiceSuiviAbsenceRetard>(BaseXiBrv())->Creer(suivi, cree);
}
