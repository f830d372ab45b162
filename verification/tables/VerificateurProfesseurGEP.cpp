#include "verification/tables/VerificateurProfesseurGEP.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "verification/rules/FournisseurVerification.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurProfesseurGEP_Base)
TLX_CLASS_IMPL(TVerificateurProfesseurGEP)
TLX_CLASS_IMPL(TVerificateurNomPrenomSansTrimDeProfesseurGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurProfesseurGEP, TXiProfesseurGEP)

void TVerificateurProfesseurGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroDiscipline"});
    DeclarerModifications({u"NumeroEtablissementBase"}, [this] {
        return static_cast<TBaseXiBrv*>(FBaseXi)->XiEtablissementBase()->NumeroEtablissementPrincipal();
    });
}

void TVerificateurProfesseurGEP::AjouterVerificateurs() {
    TVerificateurProfesseurGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNomPrenomSansTrimDeProfesseurGEP);
}

void TVerificateurNomPrenomSansTrimDeProfesseurGEP::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                           ComPtr<IErreur>& AResultat) {
    const auto p = Article<TypeProfesseurGEP>(ANumeroArticle);
    if (TIdentiteSansBlancs::AvecBlancs({&p.Nom, &p.Prenom}))
        AResultat = new TErreur(u"Le nom ou prénom du prof gep numéro " + IntToStr(int32_t(ANumeroArticle)) +
                                u" contient des espaces");
}

void TVerificateurNomPrenomSansTrimDeProfesseurGEP::Corriger(uint32_t ANumeroArticle,
                                                             TOptionsVerificationArticle& AOptions,
                                                             ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceProfesseurGEP> professeurs = TFournisseurVerification::Service<IServiceProfesseurGEP>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        const auto p = Article<TypeProfesseurGEP>(ANumeroArticle);
        String nom = p.Nom, prenom = p.Prenom;
        TXiProfesseurGEP* table = BaseXiBrv()->XiProfesseurGEP();
        TIdentiteSansBlancs::Rendre({&nom, &prenom}, [&](const String& ASuffixe) {
            const uint32_t autre =
                table->ChercherParEtablissementNomEtPrenom(p.NumeroEtablissementBase, nom + ASuffixe, prenom + ASuffixe);
            return autre == 0 || autre == ANumeroArticle;
        });
        if (nom != p.Nom) professeurs->ModifierNom(ANumeroArticle, nom);
        if (prenom != p.Prenom) professeurs->ModifierPrenom(ANumeroArticle, prenom);
        AResultat = new TErreur(u"Correction nom et prénom du professeur gep numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceProfesseurGEP>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du ProfesseurGEP numéro ", true);
}
