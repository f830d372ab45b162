#include "users/BasesUtilisateurs.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)

using namespace essai_utilisateurs;

namespace {

// The registry is the process's: each test leaves it empty.
struct BasesUtilisateursTest : testing::Test {
    ~BasesUtilisateursTest() override { TBasesUtilisateurs::Liberer(); }
};

TypeLoginChiffre LoginBases(const String& ATexte) {
    TypeLoginChiffre l;
    l.DeChaine(ATexte);
    return l;
}

} // namespace

TEST(AccesBaseUtilisateurs, SansGestionnaire) {
    EXPECT_FALSE(GetGestionBaseUtilisateurs());
    EXPECT_EQ(GetXiUtilisateur(), nullptr);
    EXPECT_EQ(GetXiAffectationUtilisateur(), nullptr);
    EXPECT_FALSE(ModifierNomUtilisateur(1, u"X"));
    ComPtr<IGestionUtilisateurConnecte> g;
    EXPECT_FALSE(TryGetGestionUtilisateurConnecte(g));
}

TEST(AccesBaseUtilisateurs, ChangerSonMotDePasseDemandeLActuel) {
    TEnregistrementGestionEssai gestion;
    TBaseXiUtilisateurs& base = gestion.Base();
    TServiceUtilisateurEssai service;
    base.SetListeServices(&service);
    const uint32_t libre = AjouterUtilisateur(base, u"libre", u"Libre", true, u"ancien-mdp");
    const uint32_t fige = AjouterUtilisateur(base, u"fige", u"Figé", false, u"ancien-mdp");
    auto mdp = [](const char16_t* ATexte) {
        TypeMotDePasseChiffre m;
        m.DeChaine(ATexte);
        return m;
    };
    EXPECT_FALSE(ChangerMotDePasseUtilisateurVerifie(libre, mdp(u"faux"), mdp(u"nouveau-mdp")));
    EXPECT_FALSE(ChangerMotDePasseUtilisateurVerifie(libre, mdp(u""), mdp(u"nouveau-mdp")));
    EXPECT_FALSE(ChangerMotDePasseUtilisateurVerifie(fige, mdp(u"ancien-mdp"), mdp(u"nouveau-mdp")));
    EXPECT_FALSE(ChangerMotDePasseUtilisateurVerifie(999, mdp(u""), mdp(u"nouveau-mdp")));
    EXPECT_TRUE(service.Appels.empty()) << "a refusal reaches no service";
    EXPECT_TRUE(ChangerMotDePasseUtilisateurVerifie(libre, mdp(u"ancien-mdp"), mdp(u"nouveau-mdp")));
    EXPECT_EQ(service.Appels, std::vector<String>{u"ModifierMotDePasse"});
}

TEST(AccesBaseUtilisateurs, TablesEtServiceUtilisateur) {
    TEnregistrementGestionEssai gestion;
    TBaseXiUtilisateurs& base = gestion.Base();
    EXPECT_EQ(base.NombreTables(), 5);
    EXPECT_EQ(base.GetTableFromIndex(0), base.RazeVer());
    EXPECT_EQ(base.GetTableFromIndex(4), base.Affectations());
    EXPECT_EQ(GetXiUtilisateur(), base.Utilisateurs());
    EXPECT_EQ(GetXiProfilServeur(), base.Profils());
    // No service list: False.
    EXPECT_FALSE(ModifierNomUtilisateur(1, u"X"));

    TServiceUtilisateurEssai service;
    base.SetListeServices(&service);
    const uint32_t fige = AjouterUtilisateur(base, u"fige", u"Figé", false);
    const uint32_t libre = AjouterUtilisateur(base, u"libre", u"Libre", true);
    TypeMotDePasseChiffre mdp;
    mdp.DeChaine(u"nouveau");
    EXPECT_FALSE(ModifierMotDePasseUtilisateurVerifie(fige, mdp, false));
    EXPECT_TRUE(service.Appels.empty());
    EXPECT_TRUE(ModifierMotDePasseUtilisateurVerifie(fige, mdp, true));
    EXPECT_TRUE(ModifierMotDePasseUtilisateurVerifie(libre, mdp, false));
    EXPECT_FALSE(ModifierMotDePasseUtilisateurVerifie(999, mdp, true));
    EXPECT_FALSE(ModifierNomUtilisateur(libre, u"REFUS"));
    EXPECT_TRUE(ModifierNomUtilisateur(libre, u"Nom") && SupprimerUtilisateur(libre) &&
                ModifierLoginUtilisateur(libre, LoginBases(u"x")) && ModifierAdminPotentielUtilisateur(libre, false) &&
                ModifierMDPModifiableUtilisateur(libre, false));
    EXPECT_EQ(service.Appels, (std::vector<String>{u"ModifierMotDePasse", u"ModifierMotDePasse", u"ModifierNom",
                                                   u"Supprimer", u"ModifierLogin", u"ModifierAdminPotentiel",
                                                   u"ModifierMDPModifiable"}));
    base.SetListeServices(nullptr);
}

// The online accounts come over before the users and groups that name them, the assignments
// last: every reference of the other base finds its row here.
TEST(AccesBaseUtilisateurs, SynchronisationDansLOrdreDesReferences) {
    auto source = TBaseXi::Creer<TBaseXiUtilisateurs>(0, 1);
    auto cible = TBaseXi::Creer<TBaseXiUtilisateurs>(0, 1);
    TypeRazeVer compte;
    compte.Email = u"a@b.c";
    const uint32_t numeroCompte = source->RazeVer()->CreerArticle(compte);
    const uint32_t u = AjouterUtilisateur(*source, u"u", u"U");
    TypeUtilisateur utilisateur;
    source->Utilisateurs()->LireArticle(u, utilisateur);
    utilisateur.NumeroRazeVer = numeroCompte;
    source->Utilisateurs()->ModifierArticle(u, utilisateur);
    Affecter(*source, u, AjouterGroupe(*source, u"G", GA_Modif), AjouterProfil(*source, u"P", u"1"));

    AjouterUtilisateur(*cible, u"seul", u"Seul");
    cible->MarquerNonSynchronises();
    cible->SynchroniserDepuis(*source);
    cible->SupprimerNonSynchronises();
    EXPECT_EQ(cible->Utilisateurs()->NombreArticles(), 1);
    const uint32_t ici = cible->Utilisateurs()->ChercherParLoginTexte(u"u");
    ASSERT_NE(ici, 0u);
    cible->Utilisateurs()->LireArticle(ici, utilisateur);
    EXPECT_EQ(cible->RazeVer()->IdentDeNumero(utilisateur.NumeroRazeVer), source->RazeVer()->IdentDeNumero(numeroCompte));
    EXPECT_EQ(cible->Affectations()->NombreArticles(), 1);
}

TEST_F(BasesUtilisateursTest, Emplacements) {
    EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), TBasesUtilisateurs::InfoParDefaut());
    auto* application = new TBaseUtilisateurDApplication(&TInfoUtilisateurLogue::ClassInfo);
    TInfoUtilisateurLogue* defaut = TBasesUtilisateurs::InfoParDefaut();
    EXPECT_FALSE(defaut->EstConnecte());
    EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(9), application);
    EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(9), defaut);
    EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(1), defaut);

    // Slot 5 is not stored; the base stays with its creator.
    TBaseUtilisateur hors(5);
    EXPECT_FALSE(TBasesUtilisateurs::Ajouter(&hors));

    auto* principale = new TBaseUtilisateurDeBase(0);
    EXPECT_TRUE(principale->EstBasePrincipale());
    EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(0), principale);
    TInfoUtilisateurLogue* info =
        TBaseUtilisateur::CreerInfoLogue(&TInfoUtilisateurLogue::ClassInfo, ILD_SuperUtilisateurIci, principale, AutoriseModif);
    EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(0), info);
    EXPECT_TRUE(info->EstConnecte() && info->EstSPR());
    EXPECT_EQ(info->IndexBase(), 0);
    // A second base on the slot frees the first, whose information goes with it.
    auto* seconde = new TBaseUtilisateurDeBase(0);
    EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(0), seconde);
    EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(0), defaut);
    delete seconde;
    EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(0), nullptr);
    delete application;
    EXPECT_NE(TBasesUtilisateurs::InfoParDefaut(), nullptr);
}

TEST_F(BasesUtilisateursTest, InformationDuProfesseurEtBascule) {
    TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(ILD_SuperUtilisateurAilleurs);
    EXPECT_FALSE(infos.ConnexionLocale);
    EXPECT_EQ(infos.Login.EnChaine(), u"SPR");
    EXPECT_EQ(infos.NumeroAccesBaseConsult, -1);
    infos.LoginEtendu.DeChaine(u"prof");
    infos.NumeroProfesseur = 12;
    infos.ConnexionObtenue = AutoriseModif;
    TInfoUtilisateurLogue info(nullptr, infos);
    EXPECT_FALSE(info.EstSPR());
    EXPECT_TRUE(info.EstProfesseur() && info.EstConnecte());
    TypeLoginChiffre login;
    info.GetLogin(login);
    EXPECT_EQ(login.EnChaine(), u"prof");

    info.BasculerConsultation(false);
    EXPECT_EQ(info.GetConnexionObtenue(), AutoriseConsult);
    info.BasculerConsultation(false);
    EXPECT_EQ(info.StatutMemorise(), AutoriseModif);
    info.BasculerConsultation(true);
    EXPECT_EQ(info.GetConnexionObtenue(), AutoriseModif);
    info.BasculerConsultation(true);
    EXPECT_EQ(info.GetConnexionObtenue(), AutoriseModif);
}

TEST_F(BasesUtilisateursTest, GroupesEtSuperUtilisateur) {
    TEnregistrementGestionEssai gestion;
    TBaseXiUtilisateurs& base = gestion.Base();
    auto* serveur = new TBaseUtilisateurDeBaseServeurTlx(0);
    // No super user: the local log-in is refused.
    TInfoUtilisateurLogue* info = TBasesUtilisateurs::LoginLocalBase(0, u"");
    EXPECT_EQ(info->GetConnexionObtenue(), NonAutorise);
    EXPECT_FALSE(TBasesUtilisateurs::MotDePasseSPRNonVide());

    const uint32_t spr = AjouterUtilisateur(base, u"SPR", u"Superviseur", false, u"secret");
    base.Utilisateurs()->NumeroSuperUtilisateur = spr;
    EXPECT_TRUE(TBasesUtilisateurs::MotDePasseSPRNonVide());
    EXPECT_EQ(TBasesUtilisateurs::UtilisateurSPR(), spr);
    EXPECT_EQ(TBasesUtilisateurs::UtilisateurInvite(), 0u);
    info = TBasesUtilisateurs::LoginLocalBase(0, u"");
    EXPECT_EQ(info, serveur->GetInfoUtilisateurLogue());
    EXPECT_TRUE(info->EstSPR() && info->EstConnecte());
    EXPECT_EQ(info->GetConnexionObtenue(), AutoriseModif);
    EXPECT_EQ(TBasesUtilisateurs::LoginLocalBase(4, u""), TBasesUtilisateurs::InfoParDefaut());

    // A user whose group on the profile has automatic disconnection off: true, delay 0.
    const uint32_t profil = AjouterProfil(base, u"P", u"49500");
    const uint32_t sans = AjouterGroupe(base, u"Sans", GA_Modif, false, 600);
    const uint32_t avec = AjouterGroupe(base, u"Avec", GA_Consult, true, 600);
    const uint32_t jean = AjouterUtilisateur(base, u"jean", u"Jean");
    Affecter(base, jean, sans, profil);
    TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(ILD_Personne);
    infos.Login.DeChaine(u"JEAN");
    infos.ConnexionObtenue = AutoriseModif;
    (new TInfoUtilisateurLogue(serveur, infos))->Attacher(serveur);
    int32_t delai = -1;
    EXPECT_TRUE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(profil, delai, 0));
    EXPECT_EQ(delai, 0);
    TypeAffectationUtilisateur a;
    const uint32_t affectation = base.Affectations()->LireAffectation(jean, profil, a);
    a.NumeroGroupeUtilisateurs = avec;
    base.Affectations()->ModifierArticle(affectation, a);
    EXPECT_TRUE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(profil, delai, 0));
    EXPECT_EQ(delai, 600);
    delai = -1;
    EXPECT_FALSE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(profil + 1, delai, 0));
    EXPECT_EQ(delai, -1);
    TypeGroupeUtilisateurs groupe;
    base.Groupes()->LireGroupeUtilisateurs(avec, groupe);
    EXPECT_FALSE(TBasesUtilisateurs::GroupeUtilisateursEstSuperGroupe(groupe));
    groupe.Autorisations = GA_Admin;
    EXPECT_TRUE(TBasesUtilisateurs::GroupeUtilisateursEstSuperGroupe(groupe));
    EXPECT_TRUE(serveur->StatutLoginLocal(LoginBases(u"Jean"), true, u"") == AutoriseConsult);
}

// The user service's operations keep their slots: they travel in service calls.
TEST(AccesBaseUtilisateurs, OrdreDesOperationsDuServiceUtilisateur) {
    const TDeclarationService& d = IServiceUtilisateur::Declaration();
    ASSERT_EQ(d.Methodes.size(), 16u);
    EXPECT_EQ(DeclarationServiceDe(IServiceUtilisateur::IID), &d);
    const std::pair<size_t, const char16_t*> slots[] = {
        {3, u"Creer"}, {8, u"ModifierMotDePasse"}, {16, u"EffacerIdentifiantCASTableau"}, {17, u"Supprimer"},
        {18, u"CreerRazeVerUtilisateur"}};
    for (const auto& [slot, nom] : slots) EXPECT_EQ(String(d.Methodes[slot - 3].Nom), nom);
    EXPECT_EQ(d.Methodes[0].NombreParametres, 6);
}
