// The in-memory service tables: sorted, unique where they must be, created again empty.

#include "engine/resources/TablesService.h"

#include <gtest/gtest.h>

namespace {

TEST(TablesService, SortedUniqueAndRecreatedEmpty) {
    CreerTablesService();
    TXiProfesseurService* profs = XiProfesseurService();
    ASSERT_NE(profs, nullptr);
    TypeRessourceService r{};
    r.Genre = Professeur;
    for (const char16_t* nom : {u"Martin", u"albert", u"Zola"}) {
        r.Nom = nom;
        EXPECT_NE(profs->CreerArticleSansControle(r), 0u);
    }
    r.Nom = u"martin"; // the same name but for case
    EXPECT_EQ(profs->CreerArticleSansControle(r), 0u);
    std::vector<uint32_t> ordre;
    profs->IndexNom->NumerosDansOrdre(ordre);
    std::vector<String> noms;
    for (uint32_t n : ordre) noms.push_back(profs->GetArticleExistant(n)->Contenu().Nom);
    EXPECT_EQ(noms, (std::vector<String>{u"albert", u"Martin", u"Zola"}));

    // Classes: one row per (mother, genre, name); the same name under two genres is allowed.
    TypeRessourceService c{};
    c.Nom = u"3A";
    c.Genre = Classe;
    EXPECT_NE(XiClasseService()->CreerArticleSansControle(c), 0u);
    c.Genre = PartieDivision;
    EXPECT_NE(XiClasseService()->CreerArticleSansControle(c), 0u);
    EXPECT_EQ(XiClasseService()->CreerArticleSansControle(c), 0u);

    CreerTablesService();
    EXPECT_EQ(XiProfesseurService()->NombreArticles(), 0u);
    LibererTablesService();
    EXPECT_EQ(XiProfesseurService(), nullptr);
}

} // namespace
