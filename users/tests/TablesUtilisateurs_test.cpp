#include "users/TablesUtilisateurs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The five tables of one user base, references declared as the base declares them.
struct BaseUtilisateurs {
    BaseUtilisateurs()
        : RazeVer(new TXiRazeVer), Groupes(new TXiGroupeUtilisateurs(0, RazeVer.get())),
          Utilisateurs(new TXiUtilisateur(0, RazeVer.get())), Profils(new TXiProfilServeur(0)),
          Affectations(new TXiAffectationUtilisateur(0, Groupes.get(), Utilisateurs.get(), Profils.get())) {
        Groupes->DeclarerReferencements();
        Utilisateurs->DeclarerReferencements();
        Affectations->DeclarerReferencements();
    }

    // Surname and first name are unique together: without a surname the login is the first name.
    uint32_t Utilisateur(const String& ALogin, const String& ANom = u"", const String& APrenom = u"") {
        TypeUtilisateur u;
        Utilisateurs->InitialiserArticle(&u);
        u.LoginUtilisateur.DeChaine(ALogin);
        u.Nom = ANom;
        u.Prenom = ANom.empty() ? ALogin : APrenom;
        return Utilisateurs->CreerArticle(u);
    }
    uint32_t Groupe(const String& ANom, TypeGenreAutorisation AAutorisations) {
        TypeGroupeUtilisateurs g;
        Groupes->InitialiserArticle(&g);
        g.Nom = ANom;
        g.Autorisations = AAutorisations;
        return Groupes->CreerArticle(g);
    }
    uint32_t Profil(const String& ANom, const String& APort) {
        TypeProfilServeur p;
        Profils->InitialiserArticle(&p);
        p.Nom = ANom;
        p.PortTcpEcoute = APort;
        return Profils->CreerArticle(p);
    }
    uint32_t Affecter(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil) {
        TypeAffectationUtilisateur a;
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        a.NumeroProfilServeur = AProfil;
        return Affectations->CreerArticle(a);
    }

    std::unique_ptr<TXiRazeVer> RazeVer;
    std::unique_ptr<TXiGroupeUtilisateurs> Groupes;
    std::unique_ptr<TXiUtilisateur> Utilisateurs;
    std::unique_ptr<TXiProfilServeur> Profils;
    std::unique_ptr<TXiAffectationUtilisateur> Affectations;
};

TEST(TypesUtilisateurs, DefaultRecordsAndTexts) {
    BaseUtilisateurs b;
    TypeUtilisateur u;
    b.Utilisateurs->InitialiserArticle(&u);
    EXPECT_EQ(u.GenreUtilisateur, GU_Standard);
    EXPECT_TRUE(u.AdminPotentiel);
    EXPECT_TRUE(u.Synchronise);
    EXPECT_EQ(u.LoginUtilisateur.EnChaine(), u"");
    EXPECT_EQ(u.LoginUtilisateur.FModeComparaison, 1u);
    EXPECT_EQ(u.MotDePasse.EnChaine(), u"");
    EXPECT_EQ(u.MotDePasse.FModeComparaison, 0u);

    TypeGroupeUtilisateurs g;
    b.Groupes->InitialiserArticle(&g);
    EXPECT_EQ(g.Autorisations, GA_Modif);
    EXPECT_EQ(g.DelaiDeconnexion, 900u);
    EXPECT_FALSE(g.DeconnexionAuto);
    EXPECT_TRUE(g.Droits.empty() && g.DroitsTlx.empty() && g.Synchronise);
    TypeProfilServeur p;
    b.Profils->InitialiserArticle(&p);
    EXPECT_TRUE(p.Synchronise && !p.Iconifier && !p.DemarrerEnService);
    EXPECT_TRUE(TypeAffectationUtilisateur{}.Synchronise);

    EXPECT_EQ(TexteStatutConnection(AutoriseModif), u"Connecté en modification");
    EXPECT_EQ(TexteStatutConnection(AutoriseModifRestreinte), u"Connecté en modification");
    EXPECT_EQ(TexteStatutConnection(AutoriseConsult | 0x80), u"Connecté en consultation"); // low 7 bits only
    EXPECT_EQ(TexteStatutConnection(NonAutorise), u"Connexion en cours");
    EXPECT_EQ(TexteStatutConnection(99), u"Connexion en cours");
    EXPECT_EQ(TexteEtatRazeVer(ELE_Normal), u"RazeVer actif");
    EXPECT_EQ(TexteEtatRazeVer(ELE_Fantome), u"");
}

TEST(TablesUtilisateurs, UniqueKeys) {
    BaseUtilisateurs b;
    b.Utilisateur(u"Élève", u"Martin", u"Léa");
    // The login index ignores case and accents.
    EXPECT_THROW(b.Utilisateur(u"eleve"), EExceptionCreationImpossible);
    EXPECT_THROW(b.Utilisateur(u"autre", u"Martin", u"Léa"), EExceptionCreationImpossible);
    EXPECT_NE(b.Utilisateur(u"autre", u"Martin", u"Paul"), 0u);

    b.Profil(u"Principal", u"49500");
    EXPECT_THROW(b.Profil(u"Principal", u"49501"), EExceptionCreationImpossible);
    EXPECT_THROW(b.Profil(u"Second", u"49500"), EExceptionCreationImpossible);
    b.Groupe(u"Profs", GA_Modif);
    EXPECT_THROW(b.Groupe(u"Profs", GA_Consult), EExceptionCreationImpossible);
    // An assignment names a profile, a user and a group, none of them 0.
    EXPECT_THROW(b.Affecter(1, 1, 0), EExceptionReferencementInvalide);
}

TEST(TablesUtilisateurs, LoginSearchAndDisplayName) {
    BaseUtilisateurs b;
    const uint32_t lea = b.Utilisateur(u"Élève", u"Martin", u"Léa");
    const uint32_t sans = b.Utilisateur(u"jdupont");
    // A text login (mode 1) matches without regard to case but with regard to accents.
    EXPECT_EQ(b.Utilisateurs->ChercherParLoginTexte(u"ÉLÈVE"), lea);
    EXPECT_EQ(b.Utilisateurs->ChercherParLoginTexte(u"eleve"), 0u);
    TypeLoginChiffre mode3;
    mode3.DeChaine(u"eleve");
    mode3.FModeComparaison = 3;
    EXPECT_EQ(b.Utilisateurs->ChercherParLogin(mode3), lea);
    EXPECT_EQ(b.Utilisateurs->ChercherParLoginTexte(u"personne"), 0u);

    EXPECT_EQ(b.Utilisateurs->NomAffichage(lea), u"Martin Léa"); // no leading blank without a title
    EXPECT_EQ(b.Utilisateurs->NomAffichage(sans), u"jdupont"); // no surname: the login
    EXPECT_EQ(b.Utilisateurs->NomAffichage(99), u"");
    TypeUtilisateur u;
    EXPECT_THROW(b.Utilisateurs->LireUtilisateurExistant(99, u), EExceptionArticleInexistant);
}

TEST(TablesUtilisateurs, RightsOnProfiles) {
    BaseUtilisateurs b;
    const uint32_t admins = b.Groupe(u"Administration", GA_Admin);
    const uint32_t profs = b.Groupe(u"Profs", GA_ModifRestreinte);
    const uint32_t spr = b.Utilisateur(u"SPR"), inv = b.Utilisateur(u"INV"), prof = b.Utilisateur(u"prof");
    const uint32_t seul = b.Utilisateur(u"seul");
    b.Utilisateurs->NumeroSuperUtilisateur = spr;
    b.Utilisateurs->NumeroInvite = inv;
    b.Groupes->NumeroSuperGroupe = admins;
    const uint32_t p1 = b.Profil(u"P1", u"1"), p2 = b.Profil(u"P2", u"2");
    b.Affecter(prof, profs, p1);
    b.Affecter(inv, admins, p1);

    auto& a = *b.Affectations;
    EXPECT_EQ(a.AutorisationDeUtilisateurSurProfil(prof, p1), GA_ModifRestreinte);
    EXPECT_EQ(a.AutorisationDeUtilisateurSurProfil(prof, p2), GA_Consult);
    EXPECT_EQ(a.AutorisationDeUtilisateurSurProfil(seul, p1), GA_Consult);
    EXPECT_EQ(a.AutorisationDeUtilisateurSurProfil(99, p1), GA_Consult);
    EXPECT_EQ(a.AutorisationDeUtilisateurSurProfil(spr, p2), GA_Admin);
    EXPECT_EQ(a.GroupeDeUtilisateurSurProfil(spr, p2), admins);
    EXPECT_TRUE(a.EstAdministrateurSurProfil(spr, p2)); // without any assignment
    EXPECT_FALSE(a.EstAdministrateurSurProfil(inv, p1)); // the guest never is, even in the admins' group
    EXPECT_FALSE(a.EstAdministrateurSurProfil(prof, p1));
    EXPECT_FALSE(a.EstAdministrateurSurProfil(seul, p1));
    EXPECT_EQ(a.UtilisateursDuGroupeSurProfil(profs, p1), std::vector<uint32_t>{prof});
    EXPECT_TRUE(a.UtilisateursDuGroupeSurProfil(profs, p2).empty());
    EXPECT_EQ(a.AffectationsDeProfil(p1).size(), 2u);
    EXPECT_EQ(a.AffectationsDeUtilisateur(prof).size(), 1u);
}

TEST(TablesUtilisateurs, InitialRowsAndEmptying) {
    BaseUtilisateurs b;
    const uint32_t spr = b.Utilisateur(u"SPR"), autre = b.Utilisateur(u"autre");
    const uint32_t admins = b.Groupe(u"Administration", GA_Admin);
    b.Utilisateurs->AjouterArticleInitial(spr);
    b.Utilisateurs->NumeroSuperUtilisateur = spr;
    b.Groupes->AjouterArticleInitial(admins);
    b.Groupes->NumeroSuperGroupe = admins;
    EXPECT_FALSE(b.Utilisateurs->EstSupprimable(spr));
    EXPECT_FALSE(b.Utilisateurs->EstModifiable(spr));
    EXPECT_TRUE(b.Utilisateurs->EstSupprimable(autre));
    EXPECT_FALSE(b.Groupes->EstSupprimable(admins));
    EXPECT_TRUE(b.Groupes->EstSuperGroupe(admins));

    b.Utilisateurs->Vider();
    b.Groupes->Vider();
    EXPECT_EQ(b.Utilisateurs->NumeroSuperUtilisateur, 0u);
    EXPECT_EQ(b.Utilisateurs->ArticlesInitiaux.Count(), 0);
    EXPECT_EQ(b.Groupes->NumeroSuperGroupe, 0u);
    EXPECT_EQ(b.Groupes->ArticlesInitiaux.Count(), 1); // the groups keep theirs
}

TEST(TablesUtilisateurs, SynchronisationFromAnotherBase) {
    BaseUtilisateurs ici, autre;
    const uint32_t commun = ici.Utilisateur(u"commun", u"Ancien");
    ici.Utilisateur(u"seulici");
    const uint32_t p = ici.Profil(u"P", u"1");
    const uint32_t g = ici.Groupe(u"G", GA_Modif);
    ici.Affecter(commun, g, p);

    // The other base holds the common user (same Ident), renamed, and a user of its own.
    TypeUtilisateur u;
    ici.Utilisateurs->LireArticle(commun, u);
    u.Nom = u"Nouveau";
    autre.Utilisateurs->SetCompteurIdent(10);
    autre.Utilisateur(u"seulautre");
    ASSERT_NE(autre.Utilisateurs->Inserer(&u), 0u);
    autre.Profil(u"P2", u"2"); // Ident 1, as the profile here
    ici.RazeVer->MarquerNonSynchronises();
    ici.Utilisateurs->MarquerNonSynchronises();
    ici.Groupes->MarquerNonSynchronises();
    ici.Profils->MarquerNonSynchronises();
    ici.Affectations->MarquerNonSynchronises();
    ici.RazeVer->SynchroniserDepuis(*autre.RazeVer);
    ici.Utilisateurs->SynchroniserDepuis(*autre.Utilisateurs);
    ici.Groupes->SynchroniserDepuis(*autre.Groupes);
    ici.Profils->SynchroniserDepuis(*autre.Profils);
    ici.Affectations->SynchroniserDepuis(*autre.Affectations);
    ici.RazeVer->SupprimerNonSynchronises();
    ici.Utilisateurs->SupprimerNonSynchronises();
    ici.Groupes->SupprimerNonSynchronises();
    ici.Profils->SupprimerNonSynchronises();
    ici.Affectations->SupprimerNonSynchronises();

    // The common row keeps its number and takes the other's content; the row found only
    // here is gone, the other's own row was added with its Ident; the assignment and group
    // only here went with it.
    EXPECT_EQ(ici.Utilisateurs->NombreArticles(), 2u);
    EXPECT_EQ(ici.Utilisateurs->GetArticleExistant(commun)->Contenu().Nom, u"Nouveau");
    EXPECT_EQ(ici.Utilisateurs->ChercherParLoginTexte(u"seulici"), 0u);
    const uint32_t ajoute = ici.Utilisateurs->ChercherParLoginTexte(u"seulautre");
    ASSERT_NE(ajoute, 0u);
    EXPECT_EQ(ici.Utilisateurs->IdentDeNumero(ajoute), 11u);
    EXPECT_EQ(ici.Affectations->NombreArticles(), 0u);
    EXPECT_EQ(ici.Groupes->NombreArticles(), 0u);
    ASSERT_EQ(ici.Profils->NombreArticles(), 1u); // matched by Ident
    EXPECT_EQ(ici.Profils->GetArticleExistant(p)->Contenu().Nom, u"P2");
    // From an empty table nothing is taken, and everything goes.
    BaseUtilisateurs vide;
    ici.Utilisateurs->MarquerNonSynchronises();
    ici.Utilisateurs->SynchroniserDepuis(*vide.Utilisateurs);
    EXPECT_EQ(ici.Utilisateurs->NombreArticles(), 2u);
    ici.Utilisateurs->SupprimerNonSynchronises();
    EXPECT_EQ(ici.Utilisateurs->NombreArticles(), 0u);
}

} // namespace
