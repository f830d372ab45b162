// Week domains per number, and week values with saturating sums.

#include "foundation/math/MethodesMathematique.h"
#include "tables/common/ArrayOfTypeValeur.h"
#include "tables/common/TableauDomaine.h"

#include <gtest/gtest.h>

namespace {

TypeDomaine SemainesTableauDomaine(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (uint32_t s : ASemaines) d.AjouterSemaine(s);
    return d;
}

} // namespace

TEST(TableauDomaine, NewEmptyAndInvertedTables) {
    TTableauDomaine t(5);
    EXPECT_TRUE(t.IntersectionElements().EstVide());
    EXPECT_EQ(t.DomaineSansIndice(), TTableauDomaine::DomainePlein());
    t.Inverser();
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(t.GetDomaine(i), TTableauDomaine::DomainePlein());
    EXPECT_EQ(TTableauDomaine(0).IntersectionElements(), TTableauDomaine::DomainePlein());
}

TEST(TableauDomaine, ElementAndCrossElementOperations) {
    TTableauDomaine t(5);
    const uint32_t indices[] = {1, 3};
    t.Ajouter(TypeDomaine(), indices);
    EXPECT_TRUE(t.GetDomaine(1).EstVide());
    EXPECT_EQ(t.IndicesAuDomaine(TypeDomaine()).Count(), 0);
    t.Ajouter(SemainesTableauDomaine({2, 3}), indices);
    t.Ajouter(uint32_t(7), 4);
    EXPECT_TRUE(t.Present(3, 2));
    EXPECT_TRUE(t.Present(4, SemainesTableauDomaine({6, 7})));
    EXPECT_EQ(t.IndicesDeLaSemaine(3).Items(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(t.DomaineAuxIndices(std::vector<uint32_t>{1, 4}), SemainesTableauDomaine({2, 3, 7}));

    // Between tables of 3 and 5 elements, only elements 0 to 2 change.
    TTableauDomaine petit(3);
    petit.Initialiser(SemainesTableauDomaine({3, 9}));
    TTableauDomaine copie(5);
    copie.Initialiser(SemainesTableauDomaine({1}));
    copie.Copier(petit);
    EXPECT_EQ(copie.GetDomaine(2), SemainesTableauDomaine({3, 9}));
    EXPECT_EQ(copie.GetDomaine(3), SemainesTableauDomaine({1}));
    t.CalculerIntersection(petit);
    EXPECT_EQ(t.GetDomaine(1), SemainesTableauDomaine({3}));
    EXPECT_EQ(t.GetDomaine(3), SemainesTableauDomaine({2, 3}));
    t.Enlever(petit);
    EXPECT_TRUE(t.GetDomaine(1).EstVide());
}

TEST(ArrayOfTypeValeur, MinimumAndMaximumOverADomain) {
    TFixedArrayOfTypeValeur v;
    EXPECT_EQ(v.GetValeurEntiere(TypeDomaine(), MM_ValMax), -2147483647);
    EXPECT_EQ(v.GetValeurEntiere(TypeDomaine(), MM_ValMin), 2147483647);
    v.SetValeurEntiereHebdomadaire(2, -4);
    v.SetValeurEntiereHebdomadaire(3, 9);
    EXPECT_EQ(v.GetValeurEntiere(SemainesTableauDomaine({2, 3}), MM_ValMin), -4);
    EXPECT_EQ(v.GetValeurEntiere(SemainesTableauDomaine({2, 3}), MM_ValMax), 9);
    v.SetValeur2MotsHebdomadaire(5, {-3, 8});
    EXPECT_EQ(v.GetValeurEntiereHebdomadaire(5), int32_t((8u << 16) | 0xFFFDu));
    EXPECT_EQ(v.GetValeurMot1(SemainesTableauDomaine({5, 6})), -3);
    EXPECT_EQ(v.GetValeurMot2(SemainesTableauDomaine({5, 6})), 0);
}

TEST(ArrayOfTypeValeur, SaturatingAdditionsAndRemovals) {
    TFixedArrayOfTypeValeur v;
    v.SetValeurEntiereHebdomadaire(1, 2147483647);
    v.Ajouter(5, 1);
    EXPECT_EQ(v.GetValeurEntiereHebdomadaire(1), 2147483647);
    v.SetValeurEntiereHebdomadaire(2, 12);
    v.Ajouter(2147483647, 2);
    EXPECT_EQ(v.GetValeurEntiereHebdomadaire(2), 2147483647);

    const struct {
        int32_t Cellule, Retrait, Reste;
        bool Resultat;
    } cas[] = {{3, 3, 0, false}, {0, 3, 0, true}, {5, 3, 2, true}, {-2, 3, -2, true}};
    for (const auto& c : cas) {
        v.SetValeurEntiereHebdomadaire(10, c.Cellule);
        EXPECT_EQ(v.Enlever(c.Retrait, 10), c.Resultat) << c.Cellule;
        EXPECT_EQ(v.GetValeurEntiereHebdomadaire(10), c.Reste) << c.Cellule;
    }
    v.Initialiser(3, SemainesTableauDomaine({4, 5}));
    v.SetValeurEntiereHebdomadaire(5, 9);
    EXPECT_EQ(v.Enlever(3, SemainesTableauDomaine({4, 5, 6})), SemainesTableauDomaine({4}));

    BitSet bits;
    bits.Include(2);
    v.SetValeurBitsHebdomadaire(7, bits);
    EXPECT_FALSE(v.Enlever(bits, 7));
    EXPECT_TRUE(v.Enlever(bits, 7)); // already empty
}

// Additions over a week set (a value, or another array's values) follow the library's
// saturating rule in each week, ends and infinities included, and leave the other weeks.
TEST(ArrayOfTypeValeur, WeekSetAdditionsFollowTheLibrarySaturatingRule) {
    const int32_t ends[] = {0,          1,           -1,         5,          2147483647, -2147483647,
                            2147483646, -2147483646, INT32_MIN,  1073741824, -1073741824, 536870911,
                            536870912,  -536870911,  -536870912, 1610612735, -1610612735};
    const TypeDomaine semaines = SemainesTableauDomaine({3, 40});
    for (int32_t cellule : ends)
        for (int32_t ajout : ends) {
            SCOPED_TRACE(testing::Message() << cellule << " + " << ajout);
            int32_t attendu = cellule;
            TMethodesMathematique::IncrementerSansDebordement(attendu, ajout);
            TFixedArrayOfTypeValeur v, w, ajouts;
            for (uint32_t s : {3u, 7u, 40u}) {
                v.SetValeurEntiereHebdomadaire(s, cellule);
                w.SetValeurEntiereHebdomadaire(s, cellule);
                ajouts.SetValeurEntiereHebdomadaire(s, ajout);
            }
            v.Ajouter(ajout, semaines);
            w.Ajouter(ajouts, semaines);
            for (const TFixedArrayOfTypeValeur* a : {&v, &w}) {
                EXPECT_EQ(a->GetValeurEntiereHebdomadaire(3), attendu);
                EXPECT_EQ(a->GetValeurEntiereHebdomadaire(40), attendu);
                EXPECT_EQ(a->GetValeurEntiereHebdomadaire(7), cellule);
            }
        }
}

TEST(ArrayOfTypeValeur, CopiesOnlyTheWeeksOfTheDomainHoldingTheValue) {
    TFixedArrayOfTypeValeur source, cible;
    source.SetValeurEntiereHebdomadaire(1, 7);
    source.SetValeurEntiereHebdomadaire(2, 7);
    source.SetValeurEntiereHebdomadaire(3, 8);
    cible.Copier(source, SemainesTableauDomaine({1, 3}), 7);
    EXPECT_EQ(cible.GetValeurEntiereHebdomadaire(1), 7);
    EXPECT_EQ(cible.GetValeurEntiereHebdomadaire(2), 0);
    EXPECT_EQ(cible.GetValeurEntiereHebdomadaire(3), 0);
    cible.Copier(source, SemainesTableauDomaine({3}));
    EXPECT_EQ(cible.GetValeurEntiereHebdomadaire(3), 8);
}
