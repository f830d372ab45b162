#include "verification/tables/VerificateurAlignementMatierePrevisionnel.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurAlignementMatierePrevisionnel_Base)
TLX_CLASS_IMPL(TVerificateurAlignementMatierePrevisionnel)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeAlignementMatierePrevisionnel)
TLX_CLASS_IMPL(TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel)
TLX_CLASS_IMPL(TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel)
TLX_VERIFICATEUR_TABLE(TVerificateurAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel)

void TVerificateurAlignementMatierePrevisionnel_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    for (const char16_t* champ : {u"NumeroMatiere", u"NumeroAlignementPrev"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeAlignementMatierePrevisionnel(champ));
}

void TVerificateurAlignementMatierePrevisionnel::AjouterVerificateurs() {
    TVerificateurAlignementMatierePrevisionnel_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel);
    AjouterVerificationArticle(new TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel);
}

void TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                              TOptionsVerificationArticle&,
                                                                              ComPtr<IErreur>& AResultat) {
    if (BaseXiBrv()->XiServicePrevisionnel()->NombreServicesDeLAlignementMatiere(ANumeroArticle) == 0)
        GenerationErreurStandard(u"AlignementMatierePrevisionnel fantôme", ANumeroArticle, AResultat);
}

void TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel::Corriger(uint32_t ANumeroArticle,
                                                                                TOptionsVerificationArticle& AOptions,
                                                                                ComPtr<IErreur>& AResultat) {
    TSuppressionParService::Supprimer<IServiceAlignementMatierePrevisionnel>(FBaseXi, ANumeroArticle, AOptions, AResultat);
}

void TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                               TOptionsVerificationArticle&,
                                                                               ComPtr<IErreur>& AResultat) {
    if (BaseXiBrv()->XiProfesseurPrevisionnel()->NumerosProfesseursDeLAlignement(ANumeroArticle).empty())
        AResultat = TMessageVerification::AvecNumero(
            u"Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = ", ANumeroArticle);
}

void TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::Corriger(uint32_t ANumeroArticle,
                                                                                 TOptionsVerificationArticle& AOptions,
                                                                                 ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) {
        TSuppressionParService::SupprimerAvecNumero<IServiceAlignementMatierePrevisionnel>(
            FBaseXi, ANumeroArticle, AOptions, AResultat,
            u"Suppression de l'AlignementMatierePrevisionnel numéro = ");
        return;
    }
    uint32_t cree = 0;
    TFournisseurVerification::Service<IServiceProfesseurPrevisionnel>(FBaseXi)->Creer(
        ANumeroArticle, BaseXiBrv()->RequetesPrevisionnels()->CoursPrevisionnelDeLAlignementMatiere(ANumeroArticle), 0,
        cree);
    AResultat = TMessageVerification::AvecNumero(
        u"Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = ", ANumeroArticle);
    AOptions.Continuer = true;
}
