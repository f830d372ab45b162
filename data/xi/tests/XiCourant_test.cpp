#include "data/xi/XiCourant.h"
#include "data/xi/tests/XiEssai.h"
#include "foundation/product/OptionsLibrairies.h"

#include <gtest/gtest.h>

namespace {

class XiCourant : public ::testing::Test {
protected:
    void Remplir() {
        for (int32_t cle : {30, 10, 20})
            t.Ins(Essai(u"n" + std::u16string(1, char16_t('0' + cle / 10)), cle));
    }
    TXiEssai t;
    TIndexEssai* parCle = IndexSur(&t, &ComparerCle, true);
    TGestionCourant<TypeEssai>& g = t.G();
};

TEST_F(XiCourant, EmptyTableHasNoCurrentArticle) {
    g.Contenu = Essai(u"reste", 4);
    EXPECT_FALSE(g.AccederAuPremier(parCle));
    EXPECT_EQ(int32_t(XiDerniereErreur), 0);
    EXPECT_EQ(g.NumeroArticleCourant(), 0u);
    EXPECT_EQ(g.Contenu.Nom, u"");
    EXPECT_EQ(g.Contenu.Cle, 0);
}

TEST_F(XiCourant, MovesWalkTheIndexAndStopAtItsEnds) {
    Remplir();
    std::vector<int32_t> cles;
    for (g.AccederAuPremier(parCle); XiDerniereErreur != 0; g.Avancer(parCle)) cles.push_back(g.Contenu.Cle);
    EXPECT_EQ(cles, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(g.NumeroArticleCourant(), 0u);

    EXPECT_TRUE(g.AccederAuDernier(parCle));
    EXPECT_EQ(g.Contenu.Cle, 30);
    EXPECT_FALSE(g.Avancer(parCle));
    EXPECT_TRUE(g.AccederAuPremier(parCle));
    EXPECT_FALSE(g.Reculer(parCle));
    // Reculer without a current article starts from the last one.
    EXPECT_TRUE(g.Reculer(parCle));
    EXPECT_EQ(g.Contenu.Cle, 30);
    g.Acceder(3);
    EXPECT_TRUE(g.Reculer(t.IndexNaturel()));
    EXPECT_EQ(g.NumeroArticleCourant(), 2u);
}

TEST_F(XiCourant, SearchTellsAnExactKeyFromTheNextOne) {
    Remplir();
    g.Contenu.Cle = 15;
    EXPECT_EQ(g.Chercher(parCle), 2);
    EXPECT_EQ(int32_t(XiDerniereErreur), 2);
    EXPECT_EQ(g.Contenu.Cle, 20);
    g.Contenu.Cle = 30;
    EXPECT_EQ(g.Chercher(parCle), 3);
    EXPECT_EQ(int32_t(XiDerniereErreur), 1);
    g.Contenu.Cle = 31;
    EXPECT_EQ(g.Chercher(parCle), 4);
    EXPECT_EQ(int32_t(XiDerniereErreur), 0);
}

TEST_F(XiCourant, WindowFollowsChangesMadeThroughTheTable) {
    Remplir();
    g.Acceder(2);
    t.Rempl(2, Essai(u"autre", 11));
    EXPECT_EQ(g.Contenu.Nom, u"autre");
    EXPECT_EQ(int32_t(XiDerniereErreur), resultat_xi::Fait);
    t.Rempl(1, Essai(u"x", 12));
    EXPECT_EQ(g.Contenu.Nom, u"autre");
    EXPECT_FALSE(t.Rempl(1, Essai(u"dup", 11)));
    EXPECT_EQ(int32_t(XiDerniereErreur), resultat_xi::RemplacementRefuse);
    t.Retirer(2);
    EXPECT_EQ(g.NumeroArticleCourant(), 0u);
    EXPECT_EQ(g.Contenu.Nom, u"");
    g.Acceder(1);
    t.Vider();
    EXPECT_EQ(g.NumeroArticleCourant(), 0u);
    EXPECT_EQ(g.Contenu.Cle, 0);
}

TEST_F(XiCourant, RollbackReloadsTheWindow) {
    Remplir();
    g.Acceder(1);
    t.OuvrirTransaction();
    g.Contenu.Nom = u"modifié";
    t.Remplacer(1, &g.Contenu);
    EXPECT_EQ(t.Lire(1).Nom, u"modifié");
    t.AnnulerTransaction();
    EXPECT_EQ(g.Contenu.Nom, u"n3");

    t.OuvrirTransaction();
    g.Contenu = Essai(u"neuf", 40);
    const uint32_t n = g.CreerEtAcceder();
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(g.NumeroArticleCourant(), 4u);
    t.AnnulerTransaction();
    EXPECT_EQ(g.NumeroArticleCourant(), 0u);
    EXPECT_EQ(g.Contenu.Nom, u"");
}

TEST_F(XiCourant, SavedNumbersComeBackFromTheStack) {
    Remplir();
    EXPECT_FALSE(g.Restaurer());
    g.Acceder(3);
    g.Sauver();
    g.Acceder(1);
    g.Sauver();
    g.Acceder(2);
    EXPECT_TRUE(g.Restaurer());
    EXPECT_EQ(g.NumeroArticleCourant(), 1u);
    EXPECT_TRUE(g.Restaurer());
    EXPECT_EQ(g.NumeroArticleCourant(), 3u);
    EXPECT_FALSE(g.Restaurer());
    EXPECT_EQ(g.NumeroArticleCourant(), 3u);
    for (uint32_t i = 0; i < 25; ++i) g.Sauver();
    EXPECT_TRUE(g.Restaurer());
}

TEST_F(XiCourant, UnsavedEditsAreSeenWithTheCheckOption) {
    Remplir();
    g.Acceder(2);
    g.Contenu.Nom = u"édité";
    EXPECT_TRUE(g.NonModifie());
    const bool ancienne = OptionsLibrairies.xi.verifximodifie;
    OptionsLibrairies.xi.verifximodifie = true;
    EXPECT_FALSE(g.NonModifie());
    EXPECT_TRUE(g.AnnulerModifications());
    EXPECT_EQ(g.Contenu.Nom, u"n1");
    EXPECT_TRUE(g.NonModifie());
    OptionsLibrairies.xi.verifximodifie = ancienne;
}

} // namespace
