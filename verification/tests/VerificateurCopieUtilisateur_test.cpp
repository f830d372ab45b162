// The verifiers of the base's copies of the user base's groups and users, against a user base in
// memory: each damage reported by a check, repaired by a correcting run.

#include "verification/tables/VerificateurCopieGroupeUtilisateur.h"
#include "verification/tables/VerificateurCopieUtilisateur.h"
#include "verification/tests/BaseServicesEssai.h"

#include "foundation/serialisation/Resultat.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

namespace {

class VerificateurCopiesUtilisateurs : public ::testing::Test {
protected:
    VerificateurCopiesUtilisateurs() {
        using namespace essai_utilisateurs;
        TBaseXiUtilisateurs& u = Utilisateurs.Base();
        Profil = AjouterProfil(u, u"Principal", u"49300");
        u.Profils()->NumeroProfilCourant = Profil;
        Professeurs = AjouterGroupe(u, u"Professeurs", GA_Modif);
        Direction = AjouterGroupe(u, u"Direction", GA_Admin);
        Dupont = AjouterUtilisateur(u, u"dupont", u"Dupont");
        TypeUtilisateur d;
        u.Utilisateurs()->LireArticle(Dupont, d);
        d.Prenom = u"Marie";
        u.Utilisateurs()->ModifierArticle(Dupont, d);
        Affecter(u, Dupont, Direction, Profil);
    }
    TXiCopieGroupeUtilisateur* CopiesGroupes() const { return B.Base()->XiCopieGroupeUtilisateur(); }
    TXiCopieUtilisateur* Copies() const { return B.Base()->XiCopieUtilisateur(); }
    uint32_t CopieGroupe(const String& ANom, uint32_t AOriginal) {
        TypeCopieGroupeUtilisateur g{};
        CopiesGroupes()->RemplirArticleDefaut(g);
        g.Nom = ANom;
        g.NumeroOriginal = AOriginal;
        return CopiesGroupes()->CreerArticle(g);
    }
    uint32_t Copie(const String& ANom, const String& APrenom, uint32_t AOriginal, uint32_t ACopieGroupe) {
        TypeCopieUtilisateur c{};
        Copies()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.Prenom = APrenom;
        c.NumeroOriginal = AOriginal;
        c.NumeroCopieGroupe = ACopieGroupe;
        return Copies()->CreerArticle(c);
    }
    template <class V>
    String Verifier(TXiClientServeur_* ATable, bool ACorriger) {
        return B.Verifier<V>(ATable, ACorriger);
    }

    TEnregistrementGestionEssai Utilisateurs;
    TBaseServicesEssai B;
    uint32_t Profil = 0, Professeurs = 0, Direction = 0, Dupont = 0;
};

} // namespace

TEST_F(VerificateurCopiesUtilisateurs, GroupCopiesNameAnExistingGroupAndCarryItsName) {
    const uint32_t inconnu = CopieGroupe(u"Anciens", 99);
    const uint32_t sansNom = CopieGroupe(u"", Professeurs);
    const uint32_t perime = CopieGroupe(u"Dir", Direction);
    const uint32_t vide = CopieGroupe(u"", 0);
    EXPECT_EQ(Verifier<TVerificateurCopieGroupeUtilisateur>(CopiesGroupes(), false),
              u"NumeroOriginal incorrect (Table TXiCopieGroupeUtilisateur ArticleNumero " + IntToStr(int32_t(inconnu)) +
                  u")\r\nLa copie groupe utilisateur n°" + IntToStr(int32_t(sansNom)) +
                  u" a un champ nom pas à jour.\r\nLa copie groupe utilisateur n°" + IntToStr(int32_t(perime)) +
                  u" a un champ nom pas à jour.\r\nLa copie groupe utilisateur n°" + IntToStr(int32_t(vide)) +
                  u" a un champ nom non renseigné.");
    EXPECT_EQ(CopiesGroupes()->NombreArticles(), 4u) << "a check changes nothing";

    Verifier<TVerificateurCopieGroupeUtilisateur>(CopiesGroupes(), true);
    TypeCopieGroupeUtilisateur g{};
    CopiesGroupes()->LireArticle(inconnu, g);
    EXPECT_EQ(g.NumeroOriginal, 0u);
    EXPECT_EQ(g.Nom, u"Anciens");
    CopiesGroupes()->LireArticle(sansNom, g);
    EXPECT_EQ(g.Nom, u"Professeurs");
    CopiesGroupes()->LireArticle(perime, g);
    EXPECT_EQ(g.Nom, u"Direction");
    EXPECT_FALSE(CopiesGroupes()->Existe(vide)) << "neither name nor group";
    EXPECT_EQ(Verifier<TVerificateurCopieGroupeUtilisateur>(CopiesGroupes(), false), u"");
}

TEST_F(VerificateurCopiesUtilisateurs, UserCopiesFollowTheirUserAndTheCopyOfItsGroup) {
    const uint32_t copieProfs = CopieGroupe(u"Professeurs", Professeurs);
    const uint32_t copieDirection = CopieGroupe(u"Direction", Direction);
    const uint32_t dupont = Copie(u"", u"Jean", Dupont, copieProfs);
    const uint32_t vide = Copie(u"", u"", 0, 0);
    const uint32_t inconnu = Copie(u"Durand", u"Luc", 77, 0);
    const String debut = u"La copie utilisateur n°" + IntToStr(int32_t(dupont));
    EXPECT_EQ(Verifier<TVerificateurCopieUtilisateur>(Copies(), false),
              debut + u" a un champ nom pas à jour.\r\n" + debut + u" a un champ prenom pas à jour.\r\n" + debut +
                  u" a un champ NumeroCopieGroupe pas à jour.\r\nLa copie utilisateur n°" + IntToStr(int32_t(vide)) +
                  u" a un champ nom non renseigné.\r\nNumeroOriginal incorrect (Table TXiCopieUtilisateur ArticleNumero " +
                  IntToStr(int32_t(inconnu)) + u")");

    // A rule that corrects a copy's names leaves the copy to the next run.
    Verifier<TVerificateurCopieUtilisateur>(Copies(), true);
    TypeCopieUtilisateur c{};
    Copies()->LireArticle(dupont, c);
    EXPECT_EQ(c.Nom, u"Dupont");
    EXPECT_EQ(c.Prenom, u"Jean");
    Verifier<TVerificateurCopieUtilisateur>(Copies(), true);
    Copies()->LireArticle(dupont, c);
    EXPECT_EQ(c.Prenom, u"Marie");
    Verifier<TVerificateurCopieUtilisateur>(Copies(), true);
    Copies()->LireArticle(dupont, c);
    EXPECT_EQ(c.NumeroCopieGroupe, copieDirection) << "the group of the user on this server's profile";
    EXPECT_FALSE(Copies()->Existe(vide));
    Copies()->LireArticle(inconnu, c);
    EXPECT_EQ(c.NumeroOriginal, 0u);
    EXPECT_EQ(Verifier<TVerificateurCopieUtilisateur>(Copies(), false), u"");
}
