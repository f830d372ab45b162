#include "foundation/collections/ListeDe.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Object.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using V = std::vector<uint32_t>;
using P = std::vector<int32_t>;

TypeListeCardinal Liste(std::initializer_list<uint32_t> AValeurs) {
    TypeListeCardinal l;
    l.Append(AValeurs);
    return l;
}

TEST(ListeCardinal, AppendKeepsOrderAndDuplicatesAndGrowsByTheRule) {
    TypeListeCardinal l;
    std::vector<int32_t> longueurs;
    for (uint32_t i = 0; i < 41; ++i) {
        l.Append(i % 3);
        if (longueurs.empty() || longueurs.back() != l.FItems.Length())
            longueurs.push_back(l.FItems.Length());
    }
    EXPECT_EQ(longueurs, (std::vector<int32_t>{8, 12, 18, 27, 40, 60}));
    EXPECT_EQ(l.GetVal(0), 0u);
    EXPECT_EQ(l.GetVal(40), 1u);

    // A block of values reaches the length that appending them one by one would.
    struct Cas {
        int32_t avant, ajout, longueur;
    };
    for (const Cas& c : {Cas{0, 20, 27}, Cas{0, 8, 8}, Cas{5, 3, 8}, Cas{5, 4, 12}, Cas{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.avant << " + " << c.ajout);
        TypeListeCardinal m;
        for (int32_t i = 0; i < c.avant; ++i) m.Append(uint32_t(i));
        m.Append(V(size_t(c.ajout), 7u));
        EXPECT_EQ(m.FCount, c.avant + c.ajout);
        EXPECT_EQ(m.FItems.Length(), c.longueur);
    }
}

TEST(ListeCardinal, CopiesShareUntilOneWrites) {
    const TypeListeCardinal a = Liste({1, 2, 3});
    struct Ecriture {
        const char* nom;
        void (*faire)(TypeListeCardinal&);
    };
    const Ecriture ecritures[] = {
        {"Append", [](TypeListeCardinal& l) { l.Append(7); }},
        {"Append block",
         [](TypeListeCardinal& l) {
             l.Append({7, 8});
         }},
        {"Insert", [](TypeListeCardinal& l) { l.Insert(0, 7); }},
        {"Insert block",
         [](TypeListeCardinal& l) {
             l.Insert(1, {7, 8});
         }},
        {"SetValVerifiee", [](TypeListeCardinal& l) { l.SetValVerifiee(0, 7); }},
        {"MovePos", [](TypeListeCardinal& l) { l.MovePos(0, 2); }},
        {"Delete", [](TypeListeCardinal& l) { l.Delete(0); }},
        {"Delete positions",
         [](TypeListeCardinal& l) {
             l.Delete({0, 2});
         }},
        {"RemoveAll", [](TypeListeCardinal& l) { l.RemoveAll(2); }},
        {"SortInPlace",
         [](TypeListeCardinal& l) { l.SortInPlace([](auto& x, auto& y) { return int(y) - int(x); }); }},
        {"ApplyIndex",
         [](TypeListeCardinal& l) {
             l.ApplyIndex({2, 1, 0});
         }},
        {"Clear then Append", [](TypeListeCardinal& l) { l.Clear(), l.Append(9); }},
    };
    for (const Ecriture& w : ecritures) {
        SCOPED_TRACE(w.nom);
        TypeListeCardinal b = a;
        ASSERT_TRUE(b.FItems.MemeBloc(a.FItems));
        w.faire(b);
        EXPECT_EQ(a.Items(), (V{1, 2, 3}));
        EXPECT_NE(b.Items(), a.Items());
    }
}

TEST(ListeCardinal, IterationDuringAppendVisitsOnlyTheStartingElements) {
    TypeListeCardinal l = Liste({1, 2, 3});
    V vus;
    for (uint32_t x : l) {
        vus.push_back(x);
        l.Append(x * 10);
        l.SetValVerifiee(0, 99);
    }
    EXPECT_EQ(vus, (V{1, 2, 3}));
    EXPECT_EQ(l.Items(), (V{99, 2, 3, 10, 20, 30}));

    vus.clear();
    for (uint32_t x : l.Rev()) {
        vus.push_back(x);
        l.Delete(0);
    }
    EXPECT_EQ(vus, (V{30, 20, 10, 3, 2, 99}));
    EXPECT_EQ(l.FCount, 0);
}

TEST(ListeCardinal, SearchesAnswerTheComplementOfTheCountWhenAbsent) {
    const TypeListeCardinal l = Liste({7, 8, 7});
    struct Cas {
        const char* nom;
        int32_t resultat, attendu;
    };
    const Cas cas[] = {
        {"IndexOf absent", l.IndexOf(5), -4},
        {"IndexOf", l.IndexOf(7), 0},
        {"IndexOf from 1", l.IndexOf(7, 1), 2},
        {"IndexOf from -1", l.IndexOf(7, -1), 2},
        {"IndexOf from -2", l.IndexOf(7, -2), 2},
        {"IndexOf from 3", l.IndexOf(7, 3), -4},
        {"IndexOf from far before", l.IndexOf(7, -10), 0},
        {"LastIndexOf", l.LastIndexOf(7), 2},
        {"LastIndexOf before 2", l.LastIndexOf(7, 2), 0},
        {"LastIndexOf before -1", l.LastIndexOf(7, -1), 0},
        {"LastIndexOf before 1", l.LastIndexOf(8, 1), -4},
        {"LastIndexOf absent", l.LastIndexOf(5), -4},
        {"empty", TypeListeCardinal().IndexOf(5), -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.resultat, c.attendu);
    }
    int32_t index = 0;
    EXPECT_TRUE(l.Find(8, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(l.Find(9, index));
    EXPECT_EQ(index, -4);
    EXPECT_TRUE(l.Contains(8));
    EXPECT_FALSE(l.Contains(9));
}

TEST(ListeCardinal, DeleteGrowAndCheckedAccess) {
    TypeListeCardinal l = Liste({1, 2, 3, 4, 5});
    EXPECT_EQ(l.Delete(-1), 5u);
    EXPECT_EQ(l.Items(), (V{1, 2, 3, 4}));
    EXPECT_EQ(l.FItems[4], 0u);
    l.Grow(2);
    EXPECT_EQ(l.Items(), (V{1, 2}));
    EXPECT_EQ(l.FItems.Length(), 2);
    l.Delete(0, 0);
    EXPECT_EQ(l.FCount, 0);

    l = Liste({1, 2, 3});
    l.SetValVerifiee(-1, 30);
    EXPECT_EQ(l.GetValVerifiee(-1), 30u);
    EXPECT_THROW(l.SetValVerifiee(3, 0), ERangeError);
    EXPECT_THROW(l.SetValVerifiee(-4, 0), ERangeError);
    EXPECT_THROW(l.GetValVerifiee(3), ERangeError);
    EXPECT_EQ(l.Items(), (V{1, 2, 30}));
}

TEST(ListeCardinal, Insert) {
    struct Cas {
        const char* nom;
        void (*faire)(TypeListeCardinal&);
        V attendu;
    };
    const Cas cas[] = {
        {"front", [](TypeListeCardinal& l) { l.Insert(0, 9); }, {9, 1, 2, 3}},
        {"end", [](TypeListeCardinal& l) { l.Insert(3, 9); }, {1, 2, 3, 9}},
        {"before last", [](TypeListeCardinal& l) { l.Insert(-1, 9); }, {1, 2, 9, 3}},
        {"block",
         [](TypeListeCardinal& l) {
             l.Insert(1, {8, 9});
         },
         {1, 8, 9, 2, 3}},
        {"block at end",
         [](TypeListeCardinal& l) {
             l.Insert(3, {8, 9});
         },
         {1, 2, 3, 8, 9}},
        {"list", [](TypeListeCardinal& l) { l.Insert(-2, Liste({7})); }, {1, 7, 2, 3}},
        {"itself", [](TypeListeCardinal& l) { l.Insert(1, l); }, {1, 1, 2, 3, 2, 3}},
        {"own storage", [](TypeListeCardinal& l) { l.Insert(0, l._ItemsByRef()); }, {1, 2, 3, 1, 2, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeListeCardinal l = Liste({1, 2, 3});
        c.faire(l);
        EXPECT_EQ(l.Items(), c.attendu);
    }

    // A block that does not fit makes the storage exactly large enough.
    TypeListeCardinal l = Liste({1, 2, 3, 4, 5, 6, 7});
    l.Insert(0, {1, 2});
    EXPECT_EQ(l.FItems.Length(), 9);
    l.Insert(0, {});
    EXPECT_EQ(l.FItems.Length(), 9);
}

TEST(ListeCardinal, MovePos) {
    struct Cas {
        int32_t de, vers;
        V attendu;
    };
    for (const Cas& c : {Cas{0, 3, {2, 3, 4, 1, 5}}, Cas{3, 0, {4, 1, 2, 3, 5}}, Cas{4, 1, {1, 5, 2, 3, 4}},
                         Cas{2, 2, {1, 2, 3, 4, 5}}, Cas{1, 2, {1, 3, 2, 4, 5}}}) {
        SCOPED_TRACE(testing::Message() << c.de << " -> " << c.vers);
        TypeListeCardinal l = Liste({1, 2, 3, 4, 5});
        l.MovePos(c.de, c.vers);
        EXPECT_EQ(l.Items(), c.attendu);
    }
}

TEST(ListeCardinal, DeletePositionsAndRemovals) {
    struct Cas {
        const char* nom;
        int32_t (*faire)(TypeListeCardinal&); // its result, 0 when none
        V attendu;
        int32_t resultat;
    };
    const Cas cas[] = {
        {"Delete positions",
         [](TypeListeCardinal& l) {
             return l.Delete({0, 2, 5}), 0;
         },
         {2, 1, 3, 1},
         0},
        {"Delete no position",
         [](TypeListeCardinal& l) { return l.Delete(std::span<const int32_t>()), 0; },
         {1, 2, 3, 1, 3, 2, 1},
         0},
        {"Delete range", [](TypeListeCardinal& l) { return l.Delete(2, -2), 0; }, {1, 2, 2, 1}, 0},
        {"RemoveOnce", [](TypeListeCardinal& l) { return l.RemoveOnce(3); }, {1, 2, 1, 3, 2, 1}, 2},
        {"RemoveOnce from end",
         [](TypeListeCardinal& l) { return l.RemoveOnce(3, true); },
         {1, 2, 3, 1, 2, 1},
         4},
        {"RemoveOnce absent",
         [](TypeListeCardinal& l) { return l.RemoveOnce(9); },
         {1, 2, 3, 1, 3, 2, 1},
         -8},
        {"RemoveEvery",
         [](TypeListeCardinal& l) {
             return l.RemoveEvery({1, 1, 9}), 0;
         },
         {2, 3, 3, 2, 1},
         0},
        {"RemoveEvery from end",
         [](TypeListeCardinal& l) {
             return l.RemoveEvery({1, 2}, true), 0;
         },
         {1, 2, 3, 1, 3},
         0},
        {"RemoveAll", [](TypeListeCardinal& l) { return l.RemoveAll(1); }, {2, 3, 3, 2}, 3},
        {"RemoveAll absent", [](TypeListeCardinal& l) { return l.RemoveAll(9); }, {1, 2, 3, 1, 3, 2, 1}, 0},
        {"RemoveAll own element",
         [](TypeListeCardinal& l) { return l.RemoveAll(l.GetVal(1)); },
         {1, 3, 1, 3, 1},
         2},
        {"ApplyIndex",
         [](TypeListeCardinal& l) {
             return l.ApplyIndex({6, 0, 0}), 0;
         },
         {1, 1, 1},
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeListeCardinal l = Liste({1, 2, 3, 1, 3, 2, 1});
        EXPECT_EQ(c.faire(l), c.resultat);
        EXPECT_EQ(l.Items(), c.attendu);
        for (int32_t i = l.FCount; i < l.FItems.Length(); ++i) EXPECT_EQ(l.FItems[i], 0u) << i;
    }
}

TEST(ListeCardinal, SortInPlaceAndGetSort) {
    TypeListeCardinal l = Liste({3, 1, 2});
    l.SortInPlace();
    EXPECT_EQ(l.Items(), (V{1, 2, 3}));
    l.SortInPlace([](const uint32_t& x, const uint32_t& y) { return x > y ? -1 : x < y ? 1 : 0; });
    EXPECT_EQ(l.Items(), (V{3, 2, 1}));

    const TypeListeCardinal m = Liste({30, 10, 20});
    const TypeListeCardinal copie = m;
    EXPECT_EQ(m.GetSort(), (P{1, 2, 0}));
    EXPECT_EQ(m.Items(), (V{30, 10, 20}));
    EXPECT_TRUE(copie.FItems.MemeBloc(m.FItems)) << "GetSort only reads";
    EXPECT_EQ(TypeListeCardinal().GetSort(), P{});
    EXPECT_EQ(Liste({5}).GetSort(), P{0});

    TypeListeCardinal n = m;
    n.ApplyIndex(m.GetSort());
    EXPECT_EQ(n.Items(), (V{10, 20, 30}));
}

TEST(ListeCardinal, QuicksortOrdersAnyInput) {
    std::mt19937 alea(42);
    for (int32_t taille : {2, 3, 10, 100, 1000, 5000}) {
        for (uint32_t amplitude : {2u, 50u, 0xFFFFFFFFu}) {
            SCOPED_TRACE(testing::Message() << taille << " values below " << amplitude);
            TypeListeCardinal l;
            for (int32_t i = 0; i < taille; ++i) l.Append(uint32_t(alea() % amplitude));
            V attendu = l.Items();
            std::sort(attendu.begin(), attendu.end());

            const P ordre = l.GetSort();
            V parOrdre;
            for (int32_t p : ordre) parOrdre.push_back(l.GetVal(p));
            EXPECT_EQ(parOrdre, attendu);
            P positions = ordre;
            std::sort(positions.begin(), positions.end());
            for (int32_t i = 0; i < taille; ++i) ASSERT_EQ(positions[size_t(i)], i);

            l.SortInPlace();
            EXPECT_EQ(l.Items(), attendu);
            l.SortInPlace(); // already sorted
            EXPECT_EQ(l.Items(), attendu);
        }
    }
}

TEST(ListeCardinal, AddNoDupAppendsMissingValuesAscendingOnce) {
    TypeListeCardinal l = Liste({5, 1, 5});
    l.AddNoDup({3, 1, 7, 3, 0, 5});
    EXPECT_EQ(l.Items(), (V{5, 1, 5, 0, 3, 7}));
    l.AddNoDup({});
    EXPECT_EQ(l.FCount, 6);
}

TEST(ListeCardinal, AssignConcatenateAndCompare) {
    TypeListeCardinal a = Liste({1, 2, 3});
    TypeListeCardinal b;
    b.Assign(a);
    EXPECT_EQ(b.Items(), (V{1, 2, 3}));
    EXPECT_FALSE(b.FItems.MemeBloc(a.FItems)) << "a full copy";
    EXPECT_EQ(b.FItems.Length(), a.FItems.Length());
    EXPECT_TRUE(a == b);

    b.Assign({4, 5});
    EXPECT_EQ(b.Items(), (V{4, 5}));
    EXPECT_EQ(b.FItems.Length(), 8);
    EXPECT_TRUE(a != b);
    EXPECT_EQ((a + b).Items(), (V{1, 2, 3, 4, 5}));
    EXPECT_EQ((b + TypeListeCardinal()).Items(), (V{4, 5}));

    a.Append(a);
    EXPECT_EQ(a.Items(), (V{1, 2, 3, 1, 2, 3}));
    a.SetItems(V{9, 8});
    EXPECT_EQ(a.Items(), (V{9, 8}));
    EXPECT_EQ(a.FItems.Length(), 2);
    EXPECT_TRUE(a.IsEqual({9, 8}));
    EXPECT_FALSE(a.IsEqual({8, 9}));
}

TEST(ListeCardinal, AppendOfAnOwnElementSurvivesGrowth) {
    TypeListeCardinal l = Liste({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(l.FItems.Length(), l.FCount);
    l.Append(l.GetVal(0));
    l.Insert(0, l.GetVal(8));
    EXPECT_EQ(l.Items(), (V{1, 1, 2, 3, 4, 5, 6, 7, 8, 1}));
}

TEST(ListeString, RemovedStringsAreReleased) {
    // A shared pointer stands for the reference-counted strings: its count shows whether
    // the storage still holds a vacated copy.
    using TListe = TypeListeDe<std::shared_ptr<int>>;
    const auto valeur = std::make_shared<int>(1);
    struct Cas {
        const char* nom;
        void (*faire)(TListe&, const std::shared_ptr<int>&);
    };
    const Cas cas[] = {
        {"Delete", [](TListe& l, const std::shared_ptr<int>&) { l.Delete(0); }},
        {"Delete range", [](TListe& l, const std::shared_ptr<int>&) { l.Delete(0, 0); }},
        {"Delete positions", [](TListe& l, const std::shared_ptr<int>&) { l.Delete({0}); }},
        {"RemoveAll", [](TListe& l, const std::shared_ptr<int>& v) { l.RemoveAll(v); }},
        {"RemoveOnce", [](TListe& l, const std::shared_ptr<int>& v) { l.RemoveOnce(v); }},
        {"Clear", [](TListe& l, const std::shared_ptr<int>&) { l.Clear(); }},
        {"Init", [](TListe& l, const std::shared_ptr<int>&) { l.Init(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            TListe l;
            l.Append(valeur);
            EXPECT_EQ(valeur.use_count(), 2);
            c.faire(l, valeur);
            EXPECT_EQ(valeur.use_count(), 1);
        }
        EXPECT_EQ(valeur.use_count(), 1);
    }
}

TEST(ListeString, StringsCompareExactly) {
    TypeListeString l;
    l.Append({u"b", u"a", u"B", u"é"});
    EXPECT_EQ(l.IndexOf(u"A"), -5);
    EXPECT_EQ(l.IndexOf(u"B"), 2);
    l.SortInPlace();
    EXPECT_EQ(l.Items(), (std::vector<String>{u"B", u"a", u"b", u"é"}));
    l.SetValVerifiee(0, u"x");
    EXPECT_EQ(l.GetVal(0), u"x");
    EXPECT_THROW(l.SetValVerifiee(4, u"y"), ERangeError);
}

TEST(ListeObjet, HoldsReferencesWithoutOwningThem) {
    // Objects on the stack: a list that freed them would crash.
    TObject a, b, c;
    TypeListeObjet l;
    l.Append({&b, &a, &c, &a});
    EXPECT_EQ(l.IndexOf(&a), 1);
    EXPECT_EQ(l.LastIndexOf(&a), 3);
    EXPECT_EQ(l.RemoveAll(&a), 2);
    l.Append(nullptr);
    l.SortInPlace();
    EXPECT_EQ(l.GetVal(0), nullptr);
    EXPECT_TRUE(std::less<TObject*>()(l.GetVal(1), l.GetVal(2)));
    l.Delete(0);
    l.Clear();
    EXPECT_EQ(l.FCount, 0);
}

} // namespace
