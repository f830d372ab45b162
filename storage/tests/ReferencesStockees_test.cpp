#include "storage/ReferencesStockees.h"

#include <gtest/gtest.h>

#include "data/persistence/tests/OctetsEssai.h"
#include "storage/tests/BaseEssai.h"

using net_essai::Arbre;

namespace {

// A table of three articles of idents 10, 20 and 30, the second one removed.
struct TReferencesEssai {
    TReferencesEssai() : Base(TBaseXi::Creer<TBaseXiEssai>()) {
        for (uint32_t ident : {10u, 20u, 30u}) {
            TypeArticleEssai a{ident, u"a", 0};
            Numeros.push_back(Table()->CreerArticleSansControle(a));
        }
        Table()->Retirer(Numeros[1]);
    }
    TXiArticlesEssai* Table() { return Base->Articles; }

    std::unique_ptr<TBaseXiEssai> Base;
    std::vector<uint32_t> Numeros;
};

} // namespace

TEST(ReferencesStockees, AnIdentBecomesTheArticleNumberAndBack) {
    TReferencesEssai e;
    ComPtr<IResultat> erreur;
    EXPECT_EQ(ArticleDepuisIdentStocke(e.Table(), 30, true, e.Table(), erreur), e.Numeros[2]);
    EXPECT_EQ(IdentStockeDepuisArticle(e.Table(), e.Numeros[0], true, e.Table(), erreur), 10u);
    EXPECT_EQ(ArticleDepuisIdentStocke(e.Table(), 0, false, e.Table(), erreur), 0u);
    EXPECT_EQ(IdentStockeDepuisArticle(e.Table(), 0, false, e.Table(), erreur), 0u);
    EXPECT_EQ(erreur, nullptr);
}

TEST(ReferencesStockees, AMissingReferenceIsEmptiedAndListed) {
    TReferencesEssai e;
    struct Cas {
        uint32_t Valeur;
        bool Obligatoire;
        bool Ecriture;
        bool SansAppelante;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        {0, true, false, false,
         u"Erreur conversion déserialisation TXiArticlesEssai{Article inexistant TXiArticlesEssai - IDENT = 0}"},
        {127, false, false, false,
         u"Erreur conversion déserialisation TXiArticlesEssai{Article inexistant TXiArticlesEssai - IDENT = 127}"},
        {20, false, false, true,
         u"Erreur conversion déserialisation Table obsolète et supprimée{Article inexistant TXiArticlesEssai - IDENT = 20}"},
        {0, true, true, false,
         u"Erreur conversion sérialisation TXiArticlesEssai{Article inexistant TXiArticlesEssai - Numero = 0}"},
        {9, false, true, false,
         u"Erreur conversion sérialisation TXiArticlesEssai{Article inexistant TXiArticlesEssai - Numero = 9}"},
        {e.Numeros[1], false, true, false, nullptr}, // a freed slot
    };
    for (const Cas& k : cas) {
        ComPtr<IResultat> erreur;
        TXiClientServeur_* appelante = k.SansAppelante ? nullptr : e.Table();
        const uint32_t r = k.Ecriture ? IdentStockeDepuisArticle(e.Table(), k.Valeur, k.Obligatoire, appelante, erreur)
                                      : ArticleDepuisIdentStocke(e.Table(), k.Valeur, k.Obligatoire, appelante, erreur);
        EXPECT_EQ(r, 0u) << k.Valeur;
        ASSERT_NE(erreur, nullptr) << k.Valeur;
        if (k.Attendu) {
            EXPECT_EQ(Arbre(erreur.get()), k.Attendu);
        }
        // With a default asked for: the default, nothing listed.
        ComPtr<IResultat> aucune;
        const uint32_t d = k.Ecriture ? IdentStockeDepuisArticle(e.Table(), k.Valeur, k.Obligatoire, appelante, aucune, true, 77)
                                      : ArticleDepuisIdentStocke(e.Table(), k.Valeur, k.Obligatoire, appelante, aucune, true, 77);
        EXPECT_EQ(d, 77u);
        EXPECT_EQ(aucune, nullptr);
    }
}

TEST(ReferencesStockees, TwoMissingReferencesOfOneRowShareTheirHeading) {
    TReferencesEssai e;
    ComPtr<IResultat> erreur;
    ArticleDepuisIdentStocke(e.Table(), 1, false, e.Table(), erreur);
    ArticleDepuisIdentStocke(e.Table(), 2, true, e.Table(), erreur);
    EXPECT_EQ(Arbre(erreur.get()), u"Erreur conversion déserialisation TXiArticlesEssai{Article inexistant "
                                   u"TXiArticlesEssai - IDENT = 1, Article inexistant TXiArticlesEssai - IDENT = 2}");
}
