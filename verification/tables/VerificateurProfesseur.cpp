#include "verification/tables/VerificateurProfesseur.h"

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "verification/rules/FournisseurVerification.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/correcteurs/CorrecteurParService.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurProfesseur_Base)
TLX_CLASS_IMPL(TVerificateurProfesseur)
TLX_CLASS_IMPL(TVerificateurClesUniquesSansTrimDeProfesseur)
TLX_CLASS_IMPL(TVerificateurNumeroIndividuDeProfesseur)
TLX_CLASS_IMPL(TVerificateurUniciteFonctionnelleDeProfesseur)
TLX_VERIFICATEUR_TABLE(TVerificateurProfesseur, TXiProfesseur)

void TVerificateurProfesseur_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCivilite", u"NumeroDiscipline", u"NumeroSallePreferentielle", u"NumeroVilleNaissance",
                           u"NumeroInspecteur", u"NumeroCoordonnees", u"NumeroRazeVer", u"NumeroAuthentifiantCAS",
                           u"NumeroGrade", u"NumeroModaliteAffectation", u"NumeroModaliteService", u"NumeroFonctionProf",
                           u"NumeroNatureSupport", u"NumeroDisciplineRecrut", u"NumeroFichierExternePhoto"});
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroStatut"}, [base] { return base->XiStatut()->NumeroStatutDefinitif(); });
    DeclarerModifications({u"NumeroMatierePref"}, [base] { return base->XiMatiere()->NumeroMatiereVide(); });
    DeclarerModifications({u"NumeroAutorisation"},
                          [base] { return base->XiAutorisationProfesseur()->NumeroProfil1(); });
    DeclarerCorrecteur(new TCorrecteurContraintesDeProfesseur(u"NumeroContraintes"));
    DeclarerCorrecteur(new TCorrecteurAuthentifiantDeProfesseur(u"NumeroAuthentifiant"));
    DeclarerCorrecteur(new TCorrecteurAuthentifiantENTDeProfesseur(u"NumeroAuthentifiantENT"));
    DeclarerCorrecteur(new TCorrecteurAuthentifiantKelvoraDeProfesseur(u"NumeroAuthentifiantKelvora"));
}

void TVerificateurProfesseur::AjouterVerificateurs() {
    TVerificateurProfesseur_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurClesUniquesSansTrimDeProfesseur);
    AjouterVerificationArticle(new TVerificateurNumeroIndividuDeProfesseur);
    AjouterVerificationArticle(new TVerificateurUniciteFonctionnelleDeProfesseur);
}

void TVerificateurClesUniquesSansTrimDeProfesseur::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    const auto p = Article<TypeProfesseur>(ANumeroArticle);
    if (!TIdentiteSansBlancs::AvecBlancs({&p.Nom, &p.Prenom})) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (BaseXiBrv()->XiProfesseur()->ChercherParNomEtPrenom(Trim(p.Nom), Trim(p.Prenom)) != 0)
        AResultat = new TErreur(u"Le professeur numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Le nom ou prénom du professeur numéro " + numero + u" contient des espaces");
}

void TVerificateurClesUniquesSansTrimDeProfesseur::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                            ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceProfesseur> professeurs = TFournisseurVerification::Service<IServiceProfesseur>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        auto p = Article<TypeProfesseur>(ANumeroArticle);
        TXiProfesseur* table = BaseXiBrv()->XiProfesseur();
        TIdentiteSansBlancs::Rendre({&p.Nom, &p.Prenom}, [&](const String& ASuffixe) {
            return table->ChercherParNomEtPrenom(p.Nom + ASuffixe, p.Prenom + ASuffixe) == 0;
        });
        professeurs->ModifierSurModele(ANumeroArticle, p, false);
        AResultat = new TErreur(u"Correction nom et prénom du professeur numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceProfesseur>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du Professeur numéro ");
}

void TVerificateurNumeroIndividuDeProfesseur::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    const auto p = Article<TypeProfesseur>(ANumeroArticle);
    if (p.NumeroIndividu.empty()) return;
    TXiProfesseurGEP* gep = BaseXiBrv()->XiProfesseurGEP();
    for (uint32_t etablissement : BaseXiBrv()->XiEtablissementBase()->TousLesNumeros())
        if (gep->ChercherParEtablissementEtNumeroIndividu(etablissement, p.NumeroIndividu) != 0) return;
    AResultat = new TErreur(u"NumeroIndividu non vide et non connu dans la table des professeurs STS numéro " +
                            IntToStr(int32_t(ANumeroArticle)));
}

void TVerificateurNumeroIndividuDeProfesseur::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                       ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArretDemande(true);
        return;
    }
    auto p = Article<TypeProfesseur>(ANumeroArticle);
    p.NumeroIndividu.clear();
    TFournisseurVerification::Service<IServiceProfesseur>(BaseXiBrv())->ModifierSurModele(ANumeroArticle, p, false);
    AResultat = new TErreur(u"Correction NumeroIndividu pour  numéro " + IntToStr(int32_t(ANumeroArticle)));
    AOptions.Continuer = true;
}

void TVerificateurUniciteFonctionnelleDeProfesseur::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                           ComPtr<IErreur>& AResultat) {
    const auto p = Article<TypeProfesseur>(ANumeroArticle);
    if (BaseXiBrv()->XiProfesseurHistorique()->ChercherParNom(p.Nom, p.Prenom, true) == 0) return;
    GenerationErreurStandard(u"Erreur doublon sur le nom Professeur historique/Professeur", ANumeroArticle, AResultat);
}

void TVerificateurUniciteFonctionnelleDeProfesseur::Corriger(uint32_t, TOptionsVerificationArticle& AOptions,
                                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
}
