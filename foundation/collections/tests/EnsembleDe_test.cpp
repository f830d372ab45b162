#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace {

using V = std::vector<uint32_t>;

TypeEnsembleCardinal Ens(std::initializer_list<uint32_t> AValeurs) {
    TypeEnsembleCardinal e;
    e.AddNotSorted(AValeurs);
    return e;
}

TEST(EnsembleCardinal, AddKeepsAscendingUniqueElements) {
    TypeEnsembleCardinal e;
    EXPECT_TRUE(e.Add(5));
    EXPECT_TRUE(e.Add(3));
    EXPECT_FALSE(e.Add(5));
    EXPECT_TRUE(e.Add(9));
    EXPECT_EQ(e.Items(), (V{3, 5, 9}));
    EXPECT_FALSE(e.Add(9));
    EXPECT_TRUE(e.Add(4));
    EXPECT_TRUE(e.Add(0));
    EXPECT_EQ(e.Items(), (V{0, 3, 4, 5, 9}));
    EXPECT_EQ(e.FCount, 5);
}

TEST(EnsembleCardinal, AddCroissantAddsAsAddDoes) {
    TypeEnsembleCardinal e;
    e.Grow(4);
    EXPECT_TRUE(e.AddCroissant(3));
    EXPECT_TRUE(e.AddCroissant(5));
    EXPECT_FALSE(e.AddCroissant(5)); // equal to the last
    EXPECT_FALSE(e.AddCroissant(3)); // below it, present
    EXPECT_TRUE(e.AddCroissant(4));  // below it, absent
    EXPECT_TRUE(e.AddCroissant(8));  // the last slot of the room
    EXPECT_TRUE(e.AddCroissant(9));  // past the room
    EXPECT_EQ(e.Items(), (V{3, 4, 5, 8, 9}));

    // A copy that shares the storage and has room is not written through.
    TypeEnsembleCardinal a;
    a.Grow(8);
    a.AddCroissant(1);
    TypeEnsembleCardinal b = a;
    EXPECT_TRUE(b.AddCroissant(2));
    EXPECT_EQ(a.Items(), (V{1}));
    EXPECT_EQ(b.Items(), (V{1, 2}));
    EXPECT_FALSE(b.FItems.MemeBloc(a.FItems));
}

TEST(EnsembleCardinal, OrderIsUnsignedAndIntegerOrderSigned) {
    TypeEnsembleCardinal c;
    c.AddNotSorted({0xFFFFFFFFu, 1, 0x80000000u});
    EXPECT_EQ(c.Items(), (V{1, 0x80000000u, 0xFFFFFFFFu}));
    TypeEnsembleInteger i;
    i.AddNotSorted({1, -1, INT32_MIN});
    EXPECT_EQ(i.Items(), (std::vector<int32_t>{INT32_MIN, -1, 1}));
}

TEST(EnsembleString, OrderIsOrdinalAndCaseSensitive) {
    TypeEnsembleString e;
    e.AddNotSorted({u"b", u"a", u"B", u"é", u"z", u"a"});
    EXPECT_EQ(e.Items(), (std::vector<String>{u"B", u"a", u"b", u"z", u"é"}));
    EXPECT_FALSE(e.Contains(u"A"));
}

TEST(EnsembleCardinal, StorageGrowsBy8Then12_18_27_40) {
    // Ascending values take the append path, descending ones the insertion path: both
    // grow the same way.
    for (bool descendant : {false, true}) {
        SCOPED_TRACE(descendant);
        TypeEnsembleCardinal e;
        std::vector<int32_t> longueurs;
        for (uint32_t i = 0; i < 41; ++i) {
            e.Add(descendant ? 1000 - i : i);
            if (longueurs.empty() || longueurs.back() != e.FItems.Length())
                longueurs.push_back(e.FItems.Length());
        }
        EXPECT_EQ(longueurs, (std::vector<int32_t>{8, 12, 18, 27, 40, 60}));
    }
}

TEST(EnsembleCardinal, SearchesAnswerPositionsAndInsertionPoints) {
    const TypeEnsembleCardinal vide;
    EXPECT_FALSE(vide.Contains(0));
    const TypeEnsembleCardinal e = Ens({3, 5, 9});
    struct Cas {
        uint32_t x;
        int32_t borne;
        bool trouve;
        int32_t pos;
    };
    for (const Cas& c : {Cas{4, 0, false, 1}, Cas{5, 0, true, 1}, Cas{0, 0, false, 0}, Cas{10, 0, false, 3},
                         Cas{9, 0, true, 2}, Cas{3, 1, false, 1}, Cas{9, 2, true, 2}, Cas{3, 3, false, 3}}) {
        SCOPED_TRACE(testing::Message() << c.x << " from " << c.borne);
        int32_t pos = -99;
        EXPECT_EQ(e.Dichotomy(c.x, pos, c.borne), c.trouve);
        EXPECT_EQ(pos, c.pos);
        if (c.borne == 0) {
            EXPECT_EQ(e.FindPos(c.x, pos), c.trouve);
            EXPECT_EQ(pos, c.pos);
            EXPECT_EQ(e.Contains(c.x), c.trouve);
        }
    }
}

TEST(EnsembleCardinal, AssignSortsDropsDuplicatesAndSizesStorage) {
    TypeEnsembleCardinal e = Ens({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    e.Assign({7, 2, 7, 5});
    EXPECT_EQ(e.Items(), (V{2, 5, 7}));
    EXPECT_EQ(e.FItems.Length(), 4);
    EXPECT_EQ(e.FItems[3], 0u) << "the slot the duplicate did not fill is not stale";
    e.Assign({});
    EXPECT_EQ(e.FCount, 0);
    EXPECT_EQ(e.FItems.Length(), 0);
}

TEST(EnsembleCardinal, AssignOfManyValuesInAnyOrder) {
    std::mt19937 alea(5);
    for (size_t taille : {33u, 100u, 5000u}) {
        SCOPED_TRACE(taille);
        V valeurs;
        for (size_t i = 0; i < taille; ++i) valeurs.push_back(alea() % (taille / 2));
        const std::set<uint32_t> attendu(valeurs.begin(), valeurs.end());
        TypeEnsembleCardinal e;
        e.Assign(valeurs);
        EXPECT_EQ(e.Items(), V(attendu.begin(), attendu.end()));
        EXPECT_EQ(e.FItems.Length(), int32_t(taille));
        for (int32_t i = e.FCount; i < e.FItems.Length(); ++i) ASSERT_EQ(e.FItems[i], 0u);
        e.Add(valeurs); // the union with its own values changes nothing
        EXPECT_EQ(e.FCount, int32_t(attendu.size()));
    }
}

TEST(EnsembleCardinal, SetAlgebra) {
    using Op = TypeEnsembleCardinal (*)(const TypeEnsembleCardinal&, const TypeEnsembleCardinal&);
    const Op plus = [](const auto& a, const auto& b) { return a + b; };
    const Op moins = [](const auto& a, const auto& b) { return a - b; };
    const Op fois = [](const auto& a, const auto& b) { return a * b; };
    const Op ouex = [](const auto& a, const auto& b) { return a ^ b; };
    struct Cas {
        const char* nom;
        Op op;
        TypeEnsembleCardinal a, b;
        V attendu;
        int32_t stockage; // the result's storage length
    };
    const Cas cas[] = {
        {"+", plus, Ens({1, 3, 5}), Ens({2, 3, 6}), {1, 2, 3, 5, 6}, 6},
        {"+ empty", plus, Ens({}), Ens({4}), {4}, 1},
        {"+ both empty", plus, Ens({}), Ens({}), {}, 0},
        {"-", moins, Ens({1, 2, 3, 4, 5}), Ens({2, 4, 9}), {1, 3, 5}, 5},
        {"- all", moins, Ens({2, 4}), Ens({1, 2, 3, 4}), {}, 2},
        {"- disjoint", moins, Ens({5, 6}), Ens({1, 2}), {5, 6}, 2},
        {"*", fois, Ens({1, 2, 3, 4}), Ens({0, 2, 4, 8, 9}), {2, 4}, 5},
        {"* disjoint", fois, Ens({1}), Ens({2}), {}, 1},
        {"xor", ouex, Ens({1, 2}), Ens({2, 3}), {1, 3}, 4},
        {"xor tails", ouex, Ens({1, 5, 7, 8}), Ens({5, 6}), {1, 6, 7, 8}, 6},
        {"xor same", ouex, Ens({1, 2}), Ens({1, 2}), {}, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TypeEnsembleCardinal r = c.op(c.a, c.b);
        EXPECT_EQ(r.Items(), c.attendu);
        EXPECT_EQ(r.FCount, int32_t(c.attendu.size()));
        EXPECT_EQ(r.FItems.Length(), c.stockage);
    }
}

TEST(EnsembleCardinal, InclusionAndEquality) {
    struct Cas {
        TypeEnsembleCardinal a, b;
        bool inf, infEg, sup, supEg, eg;
    };
    const Cas cas[] = {
        {Ens({1, 2}), Ens({1, 2}), false, true, false, true, true},
        {Ens({1, 2}), Ens({1, 2, 5}), true, true, false, false, false},
        {Ens({1, 2, 5}), Ens({1, 2}), false, false, true, true, false},
        {Ens({1, 3}), Ens({1, 2, 5}), false, false, false, false, false},
        {Ens({}), Ens({7}), true, true, false, false, false},
        {Ens({}), Ens({}), false, true, false, true, true},
        {Ens({2, 9}), Ens({1, 2, 3, 9}), true, true, false, false, false},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const Cas& c = cas[i];
        EXPECT_EQ(c.a < c.b, c.inf);
        EXPECT_EQ(c.a <= c.b, c.infEg);
        EXPECT_EQ(c.a > c.b, c.sup);
        EXPECT_EQ(c.a >= c.b, c.supEg);
        EXPECT_EQ(c.a == c.b, c.eg);
        EXPECT_EQ(c.a != c.b, !c.eg);
    }
}

TEST(EnsembleCardinal, CompareTotal) {
    struct Cas {
        TypeEnsembleCardinal a, b;
        int32_t attendu;
    };
    const Cas cas[] = {
        {Ens({1, 2, 3}), Ens({7}), 2},     {Ens({7}), Ens({1, 2, 3}), -2}, {Ens({1, 4}), Ens({1, 3}), 1},
        {Ens({1, 3}), Ens({1, 4}), -1},    {Ens({1, 3}), Ens({1, 3}), 0},  {Ens({}), Ens({}), 0},
        {Ens({0xFFFFFFFFu}), Ens({1}), 1},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(cas[i].a, cas[i].b), cas[i].attendu);
    }
}

TEST(EnsembleCardinal, UnionDifferenceAndIntersectionInPlace) {
    TypeEnsembleCardinal e = Ens({1, 3, 5});
    EXPECT_EQ(e.Add(Ens({3, 4, 5, 6})), 2);
    EXPECT_EQ(e.Items(), (V{1, 3, 4, 5, 6}));
    EXPECT_EQ(e.Add(e), 0) << "union with itself";
    e.Add({9, 0, 9});
    EXPECT_EQ(e.Items(), (V{0, 1, 3, 4, 5, 6, 9}));
    EXPECT_EQ(e.Remove(Ens({1, 2, 3})), 2);
    EXPECT_EQ(e.Items(), (V{0, 4, 5, 6, 9}));
    e.Remove({9, 4, 100});
    EXPECT_EQ(e.Items(), (V{0, 5, 6}));
    e.Intersect(Ens({5, 6, 7}));
    EXPECT_EQ(e.Items(), (V{5, 6}));
    e.Intersect({6, 1});
    EXPECT_EQ(e.Items(), (V{6}));
    EXPECT_TRUE(e.Remove(6));
    EXPECT_FALSE(e.Remove(6));
    EXPECT_EQ(e.FCount, 0);
}

TEST(EnsembleCardinal, Intersects) {
    const TypeEnsembleCardinal e = Ens({2, 4, 8, 16});
    EXPECT_TRUE(e.Intersects(Ens({1, 3, 16})));
    EXPECT_TRUE(e.Intersects(Ens({4})));
    EXPECT_FALSE(e.Intersects(Ens({1, 3, 5, 17})));
    EXPECT_FALSE(e.Intersects(Ens({})));
    EXPECT_FALSE(TypeEnsembleCardinal().Intersects(Ens({1})));
    EXPECT_TRUE(e.Intersects({99, 8}));
    EXPECT_FALSE(e.Intersects({99, 7}));
}

TEST(EnsembleCardinal, RemoveResetsTheVacatedSlot) {
    TypeEnsembleCardinal e = Ens({1, 2, 3});
    EXPECT_TRUE(e.Remove(1));
    EXPECT_EQ(e.Items(), (V{2, 3}));
    EXPECT_EQ(e.FItems[2], 0u);
}

TEST(EnsembleCardinal, DeleteWithStartAndEndPositions) {
    struct Cas {
        int32_t debut, fin;
        V attendu;
    };
    const Cas cas[] = {
        {0, 0, {}},
        {1, 3, {10, 40, 50}},
        {-2, 0, {10, 20, 30}},
        {1, -1, {10, 50}},
        {3, 2, {10, 20, 30, 40, 50}},
        {-9, 2, {30, 40, 50}},
        {4, 99, {10, 20, 30, 40}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.debut << ", " << c.fin);
        TypeEnsembleCardinal e = Ens({10, 20, 30, 40, 50});
        e.Delete(c.debut, c.fin);
        EXPECT_EQ(e.Items(), c.attendu);
        for (int32_t i = e.FCount; i < e.FItems.Length(); ++i) EXPECT_EQ(e.FItems[i], 0u);
    }
    TypeEnsembleCardinal e = Ens({10, 20, 30});
    EXPECT_EQ(e.Delete(-1), 30u);
    EXPECT_EQ(e.Delete(0), 10u);
    EXPECT_EQ(e.Items(), (V{20}));
}

TEST(EnsembleCardinal, CheckedReadCountsFromTheEndAndRaisesOutside) {
    const TypeEnsembleCardinal e = Ens({3, 5, 9});
    EXPECT_EQ(e.GetValVerifiee(0), 3u);
    EXPECT_EQ(e.GetValVerifiee(-1), 9u);
    EXPECT_EQ(e.GetValVerifiee(-3), 3u);
    for (int32_t n : {3, -4, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(n);
        try {
            e.GetValVerifiee(n);
            ADD_FAILURE() << "no exception";
        } catch (const ERangeError& ex) {
            EXPECT_EQ(ex.Message(), u"Erreur de vérification d'étendue");
        }
    }
    EXPECT_THROW(TypeEnsembleCardinal().GetValVerifiee(0), ERangeError);
}

TEST(EnsembleCardinal, GetItemsAndExtractSelectARangeThroughTheFilter) {
    const TypeEnsembleCardinal e = Ens({1, 2, 3, 4, 5, 6});
    const TypeEnsembleCardinal::TypeMethodeFiltre pair = [](const uint32_t& x) { return x % 2 == 0; };
    EXPECT_EQ(e.GetItems(), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(e.GetItems(pair), (V{2, 4, 6}));
    EXPECT_EQ(e.GetItems(1, -1, pair), (V{2, 4}));
    EXPECT_EQ(e.GetItems(-2, 0), (V{5, 6}));
    EXPECT_EQ(e.GetItems(4, 2), V{});
    const TypeEnsembleCardinal x = e.Extract(0, 4, pair);
    EXPECT_EQ(x.Items(), (V{2, 4}));
    EXPECT_EQ(x.FCount, 2);
    EXPECT_EQ(e.Extract().Items(), e.Items());
}

TEST(EnsembleCardinal, ItemsByRefTrimsAndReturnsTheStorageItself) {
    TypeEnsembleCardinal e = Ens({1, 2, 3});
    ASSERT_EQ(e.FItems.Length(), 8);
    const TTableauPartage<uint32_t>& s = e._ItemsByRef();
    EXPECT_EQ(&s, &e.FItems);
    EXPECT_EQ(s.Length(), 3);
    EXPECT_EQ(e.Items(), (V{1, 2, 3}));
    const uint32_t* avant = e.FItems.data();
    e._ItemsByRef();
    EXPECT_EQ(e.FItems.data(), avant) << "already trimmed: not reallocated";
}

TEST(EnsembleCardinal, GrowCutsTheCount) {
    TypeEnsembleCardinal e = Ens({1, 2, 3, 4, 5});
    e.Grow(20);
    EXPECT_EQ(e.FCount, 5);
    EXPECT_EQ(e.FItems.Length(), 20);
    e.Grow(2);
    EXPECT_EQ(e.Items(), (V{1, 2}));
    EXPECT_THROW(e.Grow(-1), ERangeError);
}

TEST(EnsembleCardinal, InitReleasesClearKeeps) {
    TypeEnsembleCardinal e = Ens({1, 2, 3});
    e.Clear();
    EXPECT_EQ(e.FCount, 0);
    EXPECT_EQ(e.FItems.Length(), 8);
    e.Init();
    EXPECT_EQ(e.FItems.Length(), 0);
    EXPECT_TRUE(e.IsEqual({}));
}

TEST(EnsembleCardinal, CopiesShareUntilOneWrites) {
    TypeEnsembleCardinal a = Ens({1, 2, 3});
    TypeEnsembleCardinal b = a;
    EXPECT_TRUE(b.FItems.MemeBloc(a.FItems));
    EXPECT_TRUE(b.Contains(2)); // reading does not copy
    EXPECT_TRUE(b.FItems.MemeBloc(a.FItems));

    struct Ecriture {
        const char* nom;
        void (*faire)(TypeEnsembleCardinal&);
    };
    const Ecriture ecritures[] = {
        {"Add append", [](TypeEnsembleCardinal& e) { e.Add(7); }},
        {"Add insert", [](TypeEnsembleCardinal& e) { e.Add(0); }},
        {"Remove", [](TypeEnsembleCardinal& e) { e.Remove(2); }},
        {"Delete", [](TypeEnsembleCardinal& e) { e.Delete(0); }},
        {"Delete range", [](TypeEnsembleCardinal& e) { e.Delete(0, 2); }},
        {"Clear then Add", [](TypeEnsembleCardinal& e) { e.Clear(), e.Add(9); }},
        {"Grow", [](TypeEnsembleCardinal& e) { e.Grow(1); }},
        {"Intersect", [](TypeEnsembleCardinal& e) { e.Intersect({1}); }},
    };
    for (const Ecriture& w : ecritures) {
        SCOPED_TRACE(w.nom);
        TypeEnsembleCardinal c = a;
        w.faire(c);
        EXPECT_EQ(a.Items(), (V{1, 2, 3}));
        EXPECT_FALSE(c.FItems.MemeBloc(a.FItems));
    }
}

TEST(EnsembleCardinal, IteratorsKeepTheElementsTheyStartedWith) {
    TypeEnsembleCardinal e = Ens({2, 4, 6});
    V vus;
    for (uint32_t x : e) {
        vus.push_back(x);
        e.Add(x + 1);
        e.Add(0);
        e.Remove(6);
    }
    EXPECT_EQ(vus, (V{2, 4, 6}));
    EXPECT_EQ(e.Items(), (V{0, 2, 3, 4, 5, 7}));

    vus.clear();
    for (uint32_t x : e.Rev()) {
        vus.push_back(x);
        e.Clear();
    }
    EXPECT_EQ(vus, (V{7, 5, 4, 3, 2, 0}));
}

TEST(EnsembleCardinal, OriginalIteratorProtocolReadsEachElementOnce) {
    const TypeEnsembleCardinal e = Ens({1, 2, 3});
    auto fwd = e.GetEnumerator();
    V vus;
    while (fwd.MoveNext()) vus.push_back(fwd.GetCurrent());
    EXPECT_EQ(vus, (V{1, 2, 3}));

    vus.clear();
    auto rev = e.Rev().GetEnumerator();
    while (rev.MoveNext()) vus.push_back(rev.GetCurrent());
    EXPECT_EQ(vus, (V{3, 2, 1}));
    EXPECT_FALSE(TypeEnsembleCardinal().Rev().MoveNext());
}

TEST(EnsembleCardinal, IsEqual) {
    const TypeEnsembleCardinal e = Ens({1, 2});
    EXPECT_TRUE(e.IsEqual({1, 2}));
    EXPECT_FALSE(e.IsEqual({2, 1}));
    EXPECT_FALSE(e.IsEqual({1, 2, 3}));
    EXPECT_FALSE(e.IsEqual({1}));
}

TEST(EnsembleCardinal, WritersAcceptValuesFromTheirOwnStorage) {
    TypeEnsembleCardinal e = Ens({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(e.FItems.Length(), e.FCount);
    e.Assign(e._ItemsByRef());
    EXPECT_EQ(e.Items(), (V{1, 2, 3, 4, 5, 6, 7, 8}));
    e.AddNotSorted(e._ItemsByRef());
    EXPECT_EQ(e.Items(), (V{1, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace
