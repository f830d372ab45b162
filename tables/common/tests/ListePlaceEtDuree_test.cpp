#include "tables/common/ListePlaceEtDuree.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// One element per letter: the letter is its place.
TypePlaceEtDuree PD(char ALettre) {
    TypePlaceEtDuree x;
    x.Place = uint32_t(ALettre);
    x.Duree = 1;
    x.Domaine.AjouterIntervalle(1, 52);
    return x;
}

TypeListePlaceEtDuree ListePD(const std::string& ALettres) {
    TypeListePlaceEtDuree l;
    for (char c : ALettres) l.Append(PD(c));
    return l;
}

TPlaceEtDureeDynArray TableauPD(const std::string& ALettres) {
    TPlaceEtDureeDynArray t;
    for (char c : ALettres) t.push_back(PD(c));
    return t;
}

std::string LettresPD(const TypeListePlaceEtDuree& AListe) {
    std::string s;
    for (const TypePlaceEtDuree& x : AListe) s += char(x.Place);
    return s;
}

TEST(ListePlaceEtDuree, OperationsOnPositions) {
    using TPos = TypeListePlaceEtDuree::TPositions;
    const struct {
        const char* Avant;
        const char* Operation;
        std::function<void(TypeListePlaceEtDuree&)> Faire;
        const char* Apres;
    } cas[] = {
        {"abcde", "Delete(0, 0)", [](auto& l) { l.Delete(0, 0); }, ""},
        {"abcde", "Delete(2, 0)", [](auto& l) { l.Delete(2, 0); }, "ab"},
        {"abcde", "Delete(-3, 0)", [](auto& l) { l.Delete(-3, 0); }, "ab"},
        {"abcde", "Delete(0, -1)", [](auto& l) { l.Delete(0, -1); }, "e"},
        {"abcde", "Delete(3, 3)", [](auto& l) { l.Delete(3, 3); }, "abcde"},
        {"abcde", "Delete(4, 2)", [](auto& l) { l.Delete(4, 2); }, "abcde"},
        {"abcde", "Delete(-1)", [](auto& l) { EXPECT_EQ(l.Delete(-1).Place, uint32_t('e')); }, "abcd"},
        {"abcde", "Delete([1, 3])",
         [](auto& l) {
             l.Delete(TPos{1, 3});
         },
         "ace"},
        {"abcde", "Delete([3, 1])",
         [](auto& l) {
             l.Delete(TPos{3, 1});
         },
         "abce"},
        {"abcde", "Delete([1, 1, 3])",
         [](auto& l) {
             l.Delete(TPos{1, 1, 3});
         },
         "acde"},
        {"abcde", "Delete([-1, 2])",
         [](auto& l) {
             l.Delete(TPos{-1, 2});
         },
         "abcde"},
        {"abcde", "Delete([])", [](auto& l) { l.Delete(TPos{}); }, "abcde"},
        {"abc", "ApplyIndex([2, 0, 0])",
         [](auto& l) {
             l.ApplyIndex({2, 0, 0});
         },
         "caa"},
        {"abc", "ApplyIndex([])", [](auto& l) { l.ApplyIndex({}); }, ""},
        {"abcd", "MovePos(0, 2)", [](auto& l) { l.MovePos(0, 2); }, "bcad"},
        {"abcd", "MovePos(3, 1)", [](auto& l) { l.MovePos(3, 1); }, "adbc"},
        {"abcd", "MovePos(2, 2)", [](auto& l) { l.MovePos(2, 2); }, "abcd"},
        {"abc", "Insert(-1, X)", [](auto& l) { l.Insert(-1, PD('X')); }, "abXc"},
        {"abc", "Insert(3, X)", [](auto& l) { l.Insert(3, PD('X')); }, "abcX"},
        {"abc", "Insert(1, [X, Y])", [](auto& l) { l.Insert(1, TableauPD("XY")); }, "aXYbc"},
        {"abc", "Insert(0, itself)", [](auto& l) { l.Insert(0, l); }, "abcabc"},
        {"abc", "Insert(2, itself)", [](auto& l) { l.Insert(2, l); }, "ababcc"},
        {"ab", "Append(itself)", [](auto& l) { l.Append(l); }, "abab"},
        {"abcdefgh", "Append(itself), storage full", [](auto& l) { l.Append(l); }, "abcdefghabcdefgh"},
        {"xyxx", "RemoveEvery([x, x], False)", [](auto& l) { l.RemoveEvery(TableauPD("xx"), false); }, "yx"},
        {"xyxx", "RemoveEvery([x, x], True)", [](auto& l) { l.RemoveEvery(TableauPD("xx"), true); }, "xy"},
        {"xyx", "RemoveOnce(x, True)", [](auto& l) { EXPECT_EQ(l.RemoveOnce(PD('x'), true), 2); }, "xy"},
        {"xyx", "RemoveOnce(z, False)", [](auto& l) { EXPECT_EQ(l.RemoveOnce(PD('z'), false), -4); }, "xyx"},
        {"xyx", "RemoveAll(x)", [](auto& l) { EXPECT_EQ(l.RemoveAll(PD('x')), 2); }, "y"},
        {"abc", "RemoveAll(x)", [](auto& l) { EXPECT_EQ(l.RemoveAll(PD('x')), 0); }, "abc"},
        {"abcde", "Grow(2)", [](auto& l) { l.Grow(2); }, "ab"},
        {"abcde", "Grow(20)", [](auto& l) { l.Grow(20); }, "abcde"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.Avant) + " " + c.Operation);
        TypeListePlaceEtDuree l = ListePD(c.Avant);
        c.Faire(l);
        EXPECT_EQ(LettresPD(l), c.Apres);
    }
}

TEST(ListePlaceEtDuree, Searches) {
    const TypeListePlaceEtDuree l = ListePD("abab");
    EXPECT_EQ(l.IndexOf(PD('a'), 0), 0);
    EXPECT_EQ(l.IndexOf(PD('a'), 1), 2);
    EXPECT_EQ(l.IndexOf(PD('a'), -1), -5); // only the last element
    EXPECT_EQ(l.IndexOf(PD('b'), -1), 3);
    EXPECT_EQ(l.LastIndexOf(PD('b'), 0), 3);  // the whole list
    EXPECT_EQ(l.LastIndexOf(PD('b'), -1), 1); // all but the last
    EXPECT_EQ(ListePD("abc").IndexOf(PD('z'), 0), -4);
    EXPECT_EQ(TypeListePlaceEtDuree().IndexOf(PD('z'), 0), -1);
    int32_t index = 99;
    EXPECT_FALSE(ListePD("abc").Find(PD('z'), index));
    EXPECT_EQ(index, -4);
    EXPECT_TRUE(l.Find(PD('b'), index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(l.Contains(PD('b')));

    // Weeks outside 1 to 52 do not tell elements apart.
    TypePlaceEtDuree horsAnnee = PD('a');
    horsAnnee.Domaine.AjouterSemaine(0);
    horsAnnee.Domaine.AjouterSemaine(60);
    EXPECT_EQ(l.IndexOf(horsAnnee, 0), 0);
    TypeListePlaceEtDuree l2;
    l2.Append(horsAnnee);
    EXPECT_TRUE(l2 == ListePD("a"));
    TypePlaceEtDuree autreSemaine = PD('a');
    autreSemaine.Domaine.EnleverSemaine(7);
    EXPECT_FALSE(l.Contains(autreSemaine));
}

TEST(ListePlaceEtDuree, ComparisonAndConcatenation) {
    TypeListePlaceEtDuree grande = ListePD("abcdefghi"); // storage of 12
    grande.Delete(3, 0);
    EXPECT_EQ(grande.Capacite(), 12);
    TypeListePlaceEtDuree petite;
    petite.SetItems(TableauPD("abc"));
    EXPECT_TRUE(grande == petite);
    EXPECT_FALSE(grande != petite);
    EXPECT_TRUE(petite.IsEqual(TableauPD("abc")));
    EXPECT_FALSE(petite.IsEqual(TableauPD("ab")));
    EXPECT_FALSE(petite.IsEqual(TableauPD("abd")));

    const TypeListePlaceEtDuree somme = TypeListePlaceEtDuree() + petite;
    EXPECT_TRUE(somme == petite);
    EXPECT_EQ(somme.Capacite(), 3);
    EXPECT_EQ(LettresPD(petite + ListePD("xy")), "abcxy");
}

// A copy shares the storage until one side changes; neither side ever sees the other's change,
// whether the shared storage had spare room or was full.
TEST(ListePlaceEtDuree, CopiesAreIndependent) {
    const std::function<void(TypeListePlaceEtDuree&)> changements[] = {
        [](auto& l) { l.Append(PD('X')); },
        [](auto& l) { l.Insert(0, PD('X')); },
        [](auto& l) { l.Insert(1, TableauPD("XY")); },
        [](auto& l) { l.Delete(0); },
        [](auto& l) { l.Delete(0, 2); },
        [](auto& l) { l.MovePos(0, 2); },
        [](auto& l) { l.Grow(1); },
    };
    for (const char* depart : {"abc", "abcdefgh"}) { // spare room, full
        for (size_t i = 0; i < std::size(changements); ++i) {
            SCOPED_TRACE(std::string(depart) + " change " + std::to_string(i));
            TypeListePlaceEtDuree l1 = ListePD(depart);
            TypeListePlaceEtDuree l2 = l1;
            changements[i](l2);
            EXPECT_EQ(LettresPD(l1), depart);
            TypeListePlaceEtDuree l3 = l1;
            changements[i](l1);
            EXPECT_EQ(LettresPD(l3), depart);
            EXPECT_EQ(LettresPD(l1), LettresPD(l2));
        }
    }
}

TEST(ListePlaceEtDuree, IterationsRunOverTheListAsItWas) {
    TypeListePlaceEtDuree l = ListePD("abc");
    std::string vus;
    auto it = l.GetEnumerator();
    while (it.MoveNext()) {
        vus += char(it.Current().Place);
        l.Append(PD('z'));
        l.Delete(0);
    }
    EXPECT_EQ(vus, "abc");

    l = ListePD("abc");
    vus.clear();
    auto rev = l.Rev();
    while (rev.MoveNext()) {
        vus += char(rev.Current().Place);
        l.Clear();
    }
    EXPECT_EQ(vus, "cba");
    EXPECT_EQ(l.Count(), 0);

    vus.clear();
    const TypeListePlaceEtDuree abc = ListePD("abc");
    for (const TypePlaceEtDuree& x : abc.Rev()) vus += char(x.Place);
    EXPECT_EQ(vus, "cba");
    const TypeListePlaceEtDuree vide;
    EXPECT_FALSE(vide.GetEnumerator().MoveNext());
    auto revVide = vide.Rev();
    EXPECT_FALSE(revVide.MoveNext());
    for (const TypePlaceEtDuree& x : vide.Rev()) ADD_FAILURE() << x.Place;
}

TEST(ListePlaceEtDuree, StorageGrowsAndIsHandedOut) {
    TypeListePlaceEtDuree l;
    std::vector<int32_t> capacites;
    for (char c = 'a'; c < 'a' + 19; ++c) {
        l.Append(PD(c));
        if (capacites.empty() || capacites.back() != l.Capacite()) capacites.push_back(l.Capacite());
    }
    EXPECT_EQ(capacites, (std::vector<int32_t>{8, 12, 18, 27}));

    l = ListePD("abcdefghi");
    EXPECT_EQ(l.Capacite(), 12);
    TypeListePlaceEtDuree::TStockage tableau = l._ItemsByRef();
    EXPECT_EQ(l.Capacite(), 9);
    EXPECT_EQ(tableau->size(), 9u);
    (*tableau)[0] = PD('Z'); // until the list changes, a write into it is a write into the list
    EXPECT_EQ(l.GetVal(0).Place, uint32_t('Z'));
    l.Delete(0);
    l.Append(PD('y'));
    EXPECT_EQ(tableau->size(), 9u);
    EXPECT_EQ((*tableau)[1].Place, uint32_t('b'));
    EXPECT_EQ(LettresPD(l), "bcdefghiy");

    l.Clear();
    EXPECT_TRUE(l.Items().empty());
    EXPECT_GT(l.Capacite(), 0); // kept for reuse
    EXPECT_TRUE(TypeListePlaceEtDuree().Items().empty());
    l.Init();
    EXPECT_EQ(l.Capacite(), 0);
    l.Assign(TableauPD("ab"));
    EXPECT_EQ(l.Capacite(), 8);
    TypeListePlaceEtDuree copie;
    copie.Assign(l);
    EXPECT_EQ(copie.Capacite(), 8);
    EXPECT_EQ(LettresPD(copie), "ab");
}

// Positions outside what an operation accepts raise instead of reaching outside the list.
TEST(ListePlaceEtDuree, PositionsOutsideTheListAreRefused) {
    const struct {
        const char* Cas;
        std::function<void(TypeListePlaceEtDuree&)> Faire;
    } cas[] = {
        {"GetVal(3)", [](auto& l) { (void)l.GetVal(3); }},
        {"GetVal(-1)", [](auto& l) { (void)l.GetVal(-1); }},
        {"Delete(3)", [](auto& l) { l.Delete(3); }},
        {"Delete(-4)", [](auto& l) { l.Delete(-4); }},
        {"Delete(-5, 2)", [](auto& l) { l.Delete(-5, 2); }},
        {"Delete(1, 7)", [](auto& l) { l.Delete(1, 7); }},
        {"Insert(4, X)", [](auto& l) { l.Insert(4, PD('X')); }},
        {"Insert(-4, X)", [](auto& l) { l.Insert(-4, PD('X')); }},
        {"Insert(5, [X])", [](auto& l) { l.Insert(5, TableauPD("X")); }},
        {"MovePos(0, 3)", [](auto& l) { l.MovePos(0, 3); }},
        {"MovePos(-1, 0)", [](auto& l) { l.MovePos(-1, 0); }},
        {"ApplyIndex([0, 3])",
         [](auto& l) {
             l.ApplyIndex({0, 3});
         }},
        {"IndexOf(x, -4)", [](auto& l) { (void)l.IndexOf(PD('x'), -4); }},
        {"LastIndexOf(x, 4)", [](auto& l) { (void)l.LastIndexOf(PD('x'), 4); }},
        {"LastIndexOf(x, -4)", [](auto& l) { (void)l.LastIndexOf(PD('x'), -4); }},
        {"Grow(-1)", [](auto& l) { l.Grow(-1); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TypeListePlaceEtDuree l = ListePD("abc");
        EXPECT_THROW(c.Faire(l), EListError);
        EXPECT_EQ(LettresPD(l), "abc");
    }
    TypeListePlaceEtDuree vide;
    EXPECT_THROW(vide.Delete(0), EListError);
    EXPECT_THROW((void)vide.GetVal(0), EListError);
}

} // namespace
