#include "users/BasesUtilisateursTlx.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

using namespace essai_utilisateurs;

namespace {

// A user base with the supervisor in the super group and a consulting user, on the default
// profile; the application's user base made; the registry emptied at the end.
struct BasesUtilisateursTlxTest : testing::Test {
    BasesUtilisateursTlxTest() {
        TBaseXiUtilisateurs& base = Gestion.Base();
        const uint32_t profil = AjouterProfil(base, u"MonoProfil", u"49500");
        base.Profils()->NumeroProfilCourant = profil;
        const uint32_t admin = AjouterGroupe(base, u"Administration", GA_Admin);
        Consultation = AjouterGroupe(base, u"Consultation", GA_Consult);
        Modification = AjouterGroupe(base, u"Modification", GA_Modif);
        base.Groupes()->NumeroSuperGroupe = admin;
        Spr = AjouterUtilisateur(base, u"SPR", u"Superviseur");
        base.Utilisateurs()->NumeroSuperUtilisateur = Spr;
        Affecter(base, Spr, admin, profil);
        Paul = AjouterUtilisateur(base, u"paul", u"Paul");
        Affecter(base, Paul, Consultation, profil);
        Application = new TBaseUtilisateurDApplicationTlx;
    }
    ~BasesUtilisateursTlxTest() override { TBasesUtilisateurs::Liberer(); }

    static TypeDroitsFonctionnelsTlx DroitsSPR() {
        TypeDroitsFonctionnelsTlx d;
        d.RemplirParDefaut(GA_Admin);
        d.AdapteSPR();
        return d;
    }

    TEnregistrementGestionEssai Gestion;
    TBaseUtilisateurDApplicationTlx* Application = nullptr; // the registry frees it
    uint32_t Spr = 0, Paul = 0, Consultation = 0, Modification = 0;
};

TEST_F(BasesUtilisateursTlxTest, SupervisorLogsInWithTheSuperGroupsRights) {
    auto* info = dynamic_cast<TInfoUtilisateurLogueTlx*>(Application->LoginDirect(false));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetConnexionObtenue(), AutoriseModif);
    EXPECT_TRUE(info->EstSPR());
    EXPECT_EQ(Application->GetInfoUtilisateurLogue(), info);
    EXPECT_TRUE(info->DroitsDuGroupe().EstEgalA(DroitsSPR()));
    EXPECT_TRUE(info->DroitsEffectifs().EstEgalA(DroitsSPR()));
    EXPECT_TRUE(info->DroitsDejaCalcules());
}

TEST_F(BasesUtilisateursTlxTest, WithoutSupervisorEveryLoginIsNobodyWithoutRights) {
    TXiUtilisateur* utilisateurs = Gestion.Base().Utilisateurs();
    utilisateurs->NumeroSuperUtilisateur = 0;
    TypeUtilisateur u;
    utilisateurs->LireUtilisateur(Spr, u);
    u.LoginUtilisateur.DeChaine(u"ancien");
    utilisateurs->ModifierArticle(Spr, u);
    TypeDroitsFonctionnelsTlx vide;
    vide.Clear();
    // Each login replaces (and frees) the one before.
    for (bool dialogue : {false, true}) {
        auto* info = dynamic_cast<TInfoUtilisateurLogueTlx*>(dialogue ? Application->LoginDialog(false, u"", true)
                                                                      : Application->LoginDirect(false));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetConnexionObtenue(), NonAutorise);
        EXPECT_FALSE(info->EstConnecte());
        EXPECT_TRUE(info->DroitsEffectifs().EstEgalA(vide));
    }
}

TEST_F(BasesUtilisateursTlxTest, ConsultationLoginAppliesTheFullFeaturesAndSwitchesBack) {
    auto* info = dynamic_cast<TInfoUtilisateurLogueTlx*>(Application->LoginDirect(true));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetConnexionObtenue(), AutoriseConsult);
    EXPECT_EQ(info->GetStatutDemande(), DemandeConsult);
    TypeDroitsFonctionnelsTlx attendu = DroitsSPR();
    attendu.Filtrer(GA_Consult);
    TypeFonctionnalitesConsultTlx toutes;
    InitialiserFonctionnalitesConsultCompletes(toutes);
    attendu.AdapteAFonctionnalitesConsult(toutes); // NumeroAccesBaseConsult -1: all
    EXPECT_TRUE(info->DroitsEffectifs().EstEgalA(attendu));

    // Back to modification restores nothing here: the saved status is the consultation's.
    info->BasculerConsultation(true);
    EXPECT_EQ(info->GetConnexionObtenue(), AutoriseConsult);
}

TEST_F(BasesUtilisateursTlxTest, SwitchingToConsultationTwiceKeepsTheFirstSavedStatus) {
    TInfoUtilisateurLogue* info = Application->LoginDirect(false);
    info->BasculerConsultation(false);
    info->BasculerConsultation(false);
    EXPECT_EQ(info->GetConnexionObtenue(), AutoriseConsult);
    info->BasculerConsultation(true);
    EXPECT_EQ(info->GetConnexionObtenue(), AutoriseModif);
    EXPECT_TRUE(dynamic_cast<TInfoUtilisateurLogueTlx*>(info)->DroitsEffectifs().EstEgalA(DroitsSPR()));
}

TEST_F(BasesUtilisateursTlxTest, ConsultationGroupKeepsItsRightsWithoutTheModeSettings) {
    TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(ILD_Personne);
    infos.Login.DeChaine(u"paul");
    infos.ConnexionObtenue = AutoriseConsult;
    infos.NumeroAccesBaseConsult = 0;
    TypeGroupeUtilisateurs groupe;
    Gestion.Base().Groupes()->LireGroupeUtilisateurs(Consultation, groupe);
    TypeDroitsFonctionnelsTlx attendu;
    attendu.DepuisFormatMemoire(GA_Consult, groupe.DroitsTlx);
    attendu.Filtrer(GA_Consult);
    TInfoUtilisateurLogue* info = TInfoUtilisateurLogueTlx::ClassInfo.FDepuisInfos(Application, infos);
    info->Attacher(Application);
    auto* tlx = dynamic_cast<TInfoUtilisateurLogueTlx*>(info);
    EXPECT_TRUE(tlx->GroupeEnConsultation());
    EXPECT_TRUE(tlx->DroitsEffectifs().EstEgalA(attendu));
}

TEST_F(BasesUtilisateursTlxTest, AdministrationInterfaceIsPublishedWhileTheBaseLives) {
    ComPtr<IAdministrationBaseUtilisateur> administration = ExtensionDe<IAdministrationBaseUtilisateur>();
    ASSERT_TRUE(administration);
    String nom;
    administration->GetNomProfilServeurParDefaut(nom);
    EXPECT_EQ(nom, u"MonoProfil");
    // Without a rights service nothing may be administered.
    EXPECT_FALSE(administration->PeutModifierBaseUtilisateur());
    EXPECT_FALSE(administration->EstSupprimable({Paul, tbuUtilisateur}));
    EXPECT_EQ(NumeroProfilServeurParDefaut(), Gestion.Base().Profils()->GetNumeroProfilCourant());
    EXPECT_NE(IdentProfilServeurParDefaut(), 0u);
    administration = nullptr; // a reference held past the base's end would keep its memory
    TBasesUtilisateurs::Liberer();
    EXPECT_FALSE(ExtensionDe<IAdministrationBaseUtilisateur>());
}

TEST_F(BasesUtilisateursTlxTest, SchoolBaseLogsTheSupervisorInLocally) {
    auto* base = new TBaseUtilisateurDeBaseTlx(0);
    TInfoUtilisateurLogue* info = base->LoginLocal(u"");
    EXPECT_EQ(info->GetConnexionObtenue(), AutoriseModif);
    EXPECT_TRUE(info->EstSPR());
    EXPECT_EQ(base->LoginDialog(true, u"", false), info);
}

} // namespace
