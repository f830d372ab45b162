// The spare width of a list spread over its columns by coefficients and caps.

#include "ui/controls/ElargissementColonne.h"
#include "ui/tests/ListeEssai.h"

#include <gtest/gtest.h>

namespace {

struct TDefinition {
    const char* Nom;
    int Coeff;
    int Maximum;
};

TEST(ElargissementColonne, PartsParCoefficientsEtPlafonds) {
    const struct {
        std::vector<TDefinition> Table;
        std::vector<const char*> Cachees;
        int Espace;
        int Donne;
        std::vector<int> Gains; // A, B, C
    } cas[] = {
        {{{"A", 1, 0}, {"B", 2, 0}}, {}, 100, 100, {33, 67, 0}},
        {{{"A", 1, 10}, {"B", 1, 0}}, {}, 100, 100, {10, 90, 0}},
        // Declared after the uncapped one, the capped one still comes first.
        {{{"B", 1, 0}, {"A", 1, 10}}, {}, 100, 100, {10, 90, 0}},
        // All capped below their share: only the caps are given out.
        {{{"A", 1, 10}, {"B", 1, 20}}, {}, 100, 30, {10, 20, 0}},
        // The cap per coefficient orders them: C (5/1) first, then A (30/2), the rest to B.
        {{{"A", 2, 30}, {"B", 1, 0}, {"C", 1, 5}}, {}, 100, 100, {30, 65, 5}},
        // A hidden column takes nothing and its coefficient does not count.
        {{{"A", 1, 0}, {"B", 1, 0}, {"C", 2, 0}}, {"C"}, 90, 90, {45, 45, 0}},
        {{{"A", 1, 0}, {"B", 1, 0}}, {"A", "B"}, 100, 0, {0, 0, 0}},
        // Zero coefficients are not entries; an empty table gives nothing.
        {{{"A", 0, 0}}, {}, 100, 0, {0, 0, 0}},
        {{}, {}, 100, 0, {0, 0, 0}},
        // An unknown column is never visible.
        {{{"Z", 1, 0}, {"A", 1, 0}}, {}, 40, 40, {40, 0, 0}},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        TListeEssai e;
        for (const char* nom : cas[i].Cachees) e.Liste->SetColVisibleParNom(QString::fromLatin1(nom), false);
        TTableElargissementsColonnes table;
        for (const auto& d : cas[i].Table) table.DefinirElargissement(QString::fromLatin1(d.Nom), d.Coeff, d.Maximum);
        EXPECT_EQ(table.Elargir(*e.Liste, cas[i].Espace), cas[i].Donne) << "cas " << i;
        const char* noms[] = {"A", "B", "C"};
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(e.Liste->GetLargeurColParNom(QString::fromLatin1(noms[c])) - 60, cas[i].Gains[size_t(c)])
                << "cas " << i << " colonne " << noms[c];
    }
}

TEST(ElargissementColonne, OrdreDesPrioritesEgales) {
    TTableElargissementsColonnes table;
    table.DefinirElargissement(QStringLiteral("A"), 1, 10);
    table.DefinirElargissement(QStringLiteral("L"), 0, 10);
    table.DefinirElargissement(QStringLiteral("B"), 2, 20);
    table.DefinirElargissement(QStringLiteral("C"), 1, 0);
    table.DefinirElargissement(QStringLiteral("D"), 1, 5);
    QStringList ordre;
    for (const auto& e : table.Entrees()) ordre << e.Nom;
    // Among equal priorities the latest comes first.
    EXPECT_EQ(ordre, (QStringList{QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
}

} // namespace
