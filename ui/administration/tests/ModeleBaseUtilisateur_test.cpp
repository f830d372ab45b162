// The user-base tree's model over a user base in memory.

#include "ui/administration/ModeleBaseUtilisateur.h"

#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_utilisateurs;
using T = TypeEnumTableDeBaseUtilisateur;

class ModeleBaseUtilisateur : public ::testing::Test {
protected:
    void SetUp() override {
        TBaseXiUtilisateurs& b = *Base;
        Profil = AjouterProfil(b, u"Profil", u"0");
        Autre = AjouterProfil(b, u"Autre", u"1");
        Consult = AjouterGroupe(b, u"Bibliothèque", GA_Consult);
        Modif = AjouterGroupe(b, u"vie scolaire", GA_Modif);
        Vide = AjouterGroupe(b, u"Archives", GA_Modif);
        Admin = AjouterGroupe(b, u"Zèbres", GA_Admin);
        Affecter(b, AjouterUtilisateur(b, u"paul", u"Paul"), Modif, Profil);
        Affecter(b, AjouterUtilisateur(b, u"anne", u"Anne"), Modif, Profil);
        Affecter(b, AjouterUtilisateur(b, u"luc", u"Luc"), Admin, Profil);
        // Assigned in another profile only: not shown.
        Affecter(b, AjouterUtilisateur(b, u"zoe", u"Zoe"), Consult, Autre);
    }
    // The visible rows as "group" or "  login", in list order.
    std::vector<std::string> Lignes(TInfosAffichageBaseUtilisateur& M) {
        std::vector<std::string> r;
        TypeLigneBaseUtilisateur l;
        for (int32_t i = 1; M.LireLigneVisible(i, l); ++i)
            r.push_back(l.Table() == T::tbuGroupeUtilisateurs ? ToUtf8(l.GroupeUtilisateurs.Nom) : "  " + ToUtf8(l.LoginEnClair()));
        return r;
    }

    std::unique_ptr<TBaseXiUtilisateurs> Base = TBaseXi::Creer<TBaseXiUtilisateurs>(0, 1);
    uint32_t Profil = 0, Autre = 0, Consult = 0, Modif = 0, Vide = 0, Admin = 0;
};

// Groups by kind (administration first), then by name without regard to case; each group's
// users of the profile under it by login; level 1 shows the groups alone.
TEST_F(ModeleBaseUtilisateur, TheTreeOrdersGroupsByKindThenNameWithTheirUsersOfTheProfile) {
    TInfosAffichageBaseUtilisateur m(Base.get(), nullptr, Profil, 2, 2);
    m.Remplir();
    EXPECT_EQ(Lignes(m), (std::vector<std::string>{"Zèbres", "  luc", "Archives", "vie scolaire", "  anne", "  paul",
                                                   "Bibliothèque"}));
    TypeLigneBaseUtilisateur groupe;
    ASSERT_TRUE(m.LireLigneVisible(4, groupe));
    EXPECT_TRUE(groupe.EstDeploye);
    EXPECT_EQ(m.NombreUtilisateursDuGroupe(groupe), 2);
    ASSERT_TRUE(m.LireLigneVisible(3, groupe));
    EXPECT_EQ(m.NombreUtilisateursDuGroupe(groupe), 0) << "a group without users of the profile stands alone";

    m.SetNiveau(1);
    EXPECT_EQ(Lignes(m), (std::vector<std::string>{"Zèbres", "Archives", "vie scolaire", "Bibliothèque"}));
    // One group deployed, then folded.
    EXPECT_TRUE(m.Deployer(3));
    EXPECT_EQ(Lignes(m), (std::vector<std::string>{"Zèbres", "Archives", "vie scolaire", "  anne", "  paul", "Bibliothèque"}));
    EXPECT_FALSE(m.Deployer(4)) << "a user's row does not deploy";
    EXPECT_TRUE(m.Replier(3));
    EXPECT_EQ(Lignes(m).size(), 4u);

    TInfosAffichageBaseUtilisateur vide(nullptr, nullptr, Profil, 2, 2);
    vide.Remplir();
    EXPECT_EQ(vide.NombreLignesVisibles(), 0);
}

// A change through a service is brought in one row at a time: a new user takes his place in his
// group, a renamed group moves, a deleted current row reads back as none.
TEST_F(ModeleBaseUtilisateur, OneRowUpdatesInPlaceAndADeletedCurrentRowReadsAsNone) {
    TInfosAffichageBaseUtilisateur m(Base.get(), nullptr, Profil, 2, 2);
    m.Remplir();
    TypeLigneBaseUtilisateur groupe, nouveau, courant;
    ASSERT_TRUE(m.ChercherLigne(T::tbuGroupeUtilisateurs, Modif, groupe));
    const uint32_t bea = AjouterUtilisateur(*Base, u"bea", u"Béa");
    Affecter(*Base, bea, Modif, Profil);
    m.NouvelleLigneUtilisateur(groupe, nouveau);
    nouveau.Article.NumeroArticle = bea;
    m.MettreAJourLigne(nouveau);
    ASSERT_NE(nouveau.NumeroAffichage, 0u);
    EXPECT_EQ(m.RangUtilisateurDansGroupe(groupe, nouveau), 2);
    EXPECT_EQ(Lignes(m)[5], "  bea");

    TypeGroupeUtilisateurs g;
    Base->Groupes()->LireGroupeUtilisateurs(Modif, g);
    g.Nom = u"Accueil";
    Base->Groupes()->ModifierArticle(Modif, g);
    m.MettreAJourLigne(groupe);
    EXPECT_EQ(Lignes(m)[2], "Accueil");

    m.SetAffichageCourant(nouveau.NumeroAffichage);
    ASSERT_TRUE(m.GetAffichageCourant(courant));
    EXPECT_EQ(m.GetGroupeCourant(courant), groupe.NumeroAffichage);
    nouveau.Article.NumeroArticle = 0;
    m.MettreAJourLigne(nouveau);
    EXPECT_FALSE(m.GetAffichageCourant(courant));
    EXPECT_EQ(m.GetGroupeCourant(courant), 0u);
    EXPECT_EQ(m.NombreUtilisateursDuGroupe(groupe), 2);
}

} // namespace
