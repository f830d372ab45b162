// Mappings with their slots, holes and orders, and the sorted associations of numbers to
// objects and week sets.

#include "data/valuetypes/AssociationsCardinal.h"
#include "data/valuetypes/Mapping.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

template <class TIterateur>
auto TousMapping(TIterateur AIterateur) {
    std::vector<std::decay_t<decltype(AIterateur.GetCurrent())>> r;
    for (const auto& e : AIterateur) r.push_back(e);
    return r;
}

TEST(Mapping, KeysValuesHolesAndOrders) {
    TypeMappingCardinalCardinal m;
    m.Init(true);
    m.SetValue(7, 1);
    m.SetValue(2, 2);
    m.SetValue(9, 1);
    EXPECT_EQ(m.Count(), 3);
    EXPECT_EQ(TousMapping(m.Keys()), (std::vector<uint32_t>{2, 7, 9}));
    EXPECT_EQ(TousMapping(m.Keys(true)), (std::vector<uint32_t>{7, 9, 2}));
    EXPECT_EQ(TousMapping(m.Values(false, true)), (std::vector<uint32_t>{1, 1, 2}));
    EXPECT_EQ(m.IndexOf(9), 2);
    EXPECT_EQ(m.IndexOf(8), -1);
    uint32_t cle = 0;
    EXPECT_TRUE(m.HasValue(1, cle));
    EXPECT_EQ(cle, 7u); // the first in value order
    EXPECT_FALSE(m.HasValue(5));

    // A freed slot takes the default value and is reused.
    m.DelKey(7);
    EXPECT_EQ(m.NbAssocs, 3);
    EXPECT_EQ(m.NbAssocsIndexees, 2);
    EXPECT_EQ(m.Trous[0], 0);
    EXPECT_EQ(m.Assocs[0].Valeur, 0u);
    EXPECT_EQ(m.GetValue(7), 0u);
    m.SetValue(0xFFFFFFF0, 0); // keys compare unsigned
    EXPECT_EQ(m.NbAssocs, 3);
    EXPECT_EQ(m.KeyOfIndex(2), 0xFFFFFFF0u);
    // Changing a value moves it in the value order.
    m.SetValue(9, 3);
    EXPECT_EQ(TousMapping(m.Values(true)), (std::vector<uint32_t>{0, 2, 3}));
    EXPECT_EQ(m.ValueOfIndex(2, true), 3u);

    TypeMappingCardinalCardinal copie;
    copie.Assign(m);
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(copie.GetValue(9), 3u);
}

TEST(Mapping, RandomChangesMatchAStandardMap) {
    std::mt19937 aleatoire(7);
    TypeMappingCardinalInteger m;
    m.Init(true);
    std::map<uint32_t, int32_t> reference;
    for (int pas = 0; pas < 3000; ++pas) {
        const uint32_t cle = aleatoire() % 64;
        if (aleatoire() % 3 == 0) {
            m.DelKey(cle);
            reference.erase(cle);
        } else {
            const int32_t valeur = int32_t(aleatoire() % 11) - 5;
            m.SetValue(cle, valeur);
            reference[cle] = valeur;
        }
    }
    ASSERT_EQ(m.Count(), int32_t(reference.size()));
    std::vector<uint32_t> cles;
    for (const auto& [k, v] : reference) cles.push_back(k);
    EXPECT_EQ(TousMapping(m.Keys()), cles);
    std::vector<std::pair<int32_t, uint32_t>> parValeur;
    for (const auto& [k, v] : reference) parValeur.emplace_back(v, k);
    std::sort(parValeur.begin(), parValeur.end());
    for (int32_t i = 0; i < m.Count(); ++i) {
        EXPECT_EQ(m.ValueOfIndex(i, true), parValeur[size_t(i)].first);
        EXPECT_EQ(m.KeyOfIndex(i, true), parValeur[size_t(i)].second);
    }
}

// Writing or removing several keys at once leaves exactly what the single calls leave in turn:
// the same slots, holes, key order and value order, whether the keys go past the last one or not.
TEST(Mapping, SeveralKeysAtOnceAsOneByOne) {
    std::mt19937 aleatoire(11);
    for (int essai = 0; essai < 200; ++essai) {
        TypeMappingCardinalCardinal un;
        un.Init(essai % 4 == 0);
        for (int pas = 0; pas < 40; ++pas) {
            const uint32_t cle = aleatoire() % 48;
            if (aleatoire() % 3 == 0)
                un.DelKey(cle);
            else
                un.SetValue(cle, aleatoire() % 5);
        }
        TypeMappingCardinalCardinal bloc = un;
        // Some present and some absent keys, ascending; then keys past the last one, or from
        // anywhere every fourth time.
        std::vector<uint32_t> aRetirer, aEcrire;
        for (uint32_t cle = 0; cle < 50; ++cle)
            if (aleatoire() % 3 == 0) aRetirer.push_back(cle);
        const uint32_t depuis = essai % 4 == 1 ? 0 : 50;
        for (uint32_t cle = depuis; cle < depuis + 30; ++cle)
            if (aleatoire() % 2 == 0) aEcrire.push_back(cle);
        for (uint32_t cle : aRetirer) un.DelKey(cle);
        bloc.DelKeys(aRetirer);
        for (uint32_t cle : aEcrire) un.SetValue(cle, 9);
        bloc.SetValues(aEcrire, 9);

        SCOPED_TRACE(essai);
        ASSERT_EQ(bloc.NbAssocs, un.NbAssocs);
        ASSERT_EQ(bloc.NbAssocsIndexees, un.NbAssocsIndexees);
        for (int32_t i = 0; i < un.NbAssocs; ++i) {
            EXPECT_EQ(bloc.Assocs[size_t(i)].Cle, un.Assocs[size_t(i)].Cle);
            EXPECT_EQ(bloc.Assocs[size_t(i)].Valeur, un.Assocs[size_t(i)].Valeur);
        }
        const size_t trous = size_t(un.NbAssocs - un.NbAssocsIndexees);
        EXPECT_EQ(std::vector<int32_t>(bloc.Trous.begin(), bloc.Trous.begin() + std::ptrdiff_t(trous)),
                  std::vector<int32_t>(un.Trous.begin(), un.Trous.begin() + std::ptrdiff_t(trous)));
        EXPECT_EQ(TousMapping(bloc.Keys()), TousMapping(un.Keys()));
        EXPECT_EQ(TousMapping(bloc.Keys(true)), TousMapping(un.Keys(true)));
    }
}

TEST(Mapping, WeekSetsAndListsOfNumbers) {
    TypeMappingCardinalDomaine d;
    d.Init(true);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 4);
    d.SetValue(3, semaines);
    EXPECT_FALSE(d.HasValue(semaines)); // week sets have no order to search
    EXPECT_EQ(d.GetValue(3), semaines);
    EXPECT_TRUE(d.GetValue(4).EstVide());

    TypeMappingCardinalListeCardinal l;
    l.Init(false);
    l.AddTo(5, 1);
    l.AddTo(5, 2);
    l.AddTo(5, 1);
    EXPECT_EQ(l.GetItems(5), (std::vector<uint32_t>{1, 2, 1}));
    EXPECT_TRUE(l.Contains(5, 2));
    l.RemoveOf(5, 1);
    EXPECT_EQ(l.GetItems(5), (std::vector<uint32_t>{2}));
    EXPECT_TRUE(l.GetItems(6).empty());
    TypeListeCardinal a, b;
    a.Append({1, 2});
    b.Append({1, 3});
    EXPECT_LT(TOrdreListeCardinal::Comparer(a, b), 0);
    b.Append(0u);
    EXPECT_LT(TOrdreListeCardinal::Comparer(a, b), 0); // fewer first
}

TEST(Mapping, RealsAndTextsByTheirOrders) {
    MappingCardinalDouble r;
    r.Init(true);
    r.SetValue(7, 2.5);
    r.SetValue(3, 2.5);
    r.SetValue(9, -1.0);
    uint32_t cle = 0;
    EXPECT_TRUE(r.HasValue(2.5, cle));
    EXPECT_EQ(cle, 3u); // the smallest key holding the value
    EXPECT_EQ(TousMapping(r.Keys(true)), (std::vector<uint32_t>{9, 3, 7}));
    r.SetValue(9, 4.0); // moves in value order; the key order is unchanged
    EXPECT_EQ(TousMapping(r.Keys(true)), (std::vector<uint32_t>{3, 7, 9}));
    EXPECT_EQ(TousMapping(r.Keys()), (std::vector<uint32_t>{3, 7, 9}));
    double v = 9.0;
    EXPECT_FALSE(r.TryGetValue(4, v));
    EXPECT_EQ(v, 0.0); // the default on a miss

    MappingCardinalString t;
    t.Init(true);
    t.SetValue(1, u"b");
    t.SetValue(2, u"B");
    t.SetValue(3, u"a");
    t.SetValue(4, u"\u00e9"); // after every ASCII letter by code unit
    EXPECT_EQ(TousMapping(t.Values(true)), (std::vector<String>{u"B", u"a", u"b", u"\u00e9"}));
    EXPECT_FALSE(t.HasValue(u"A")); // case counts
    EXPECT_TRUE(t.HasValue(u"B", cle));
    EXPECT_EQ(cle, 2u);
    EXPECT_EQ(t.GetValue(8), String());
}

TEST(Mapping, SlotsCopiesAndWalksOfTexts) {
    struct TCas {
        const char* Nom;
        bool Inverse;
    };
    for (const TCas& cas : {TCas{"without reverse lookup", false}, TCas{"with reverse lookup", true}}) {
        SCOPED_TRACE(cas.Nom);
        MappingCardinalString m;
        m.Init(cas.Inverse);
        for (uint32_t k : {5u, 1u, 9u, 3u}) m.SetValue(k, String(1, char16_t(u'z' - k)));
        // Two deletions then two insertions reuse the slots, last freed first.
        m.DelKey(1); // slot 1
        m.DelKey(3); // slot 3
        EXPECT_EQ(m.Assocs[3].Valeur, String()); // a freed slot holds the default
        m.SetValue(20, u"p");
        m.SetValue(21, u"q");
        EXPECT_EQ(m.Assocs[3].Cle, 20u);
        EXPECT_EQ(m.Assocs[1].Cle, 21u);
        EXPECT_EQ(m.NbAssocs, 4);

        // A copy taken before a change keeps the old contents.
        MappingCardinalString copie = m;
        m.SetValue(5, u"changed");
        m.DelKey(9);
        EXPECT_EQ(copie.GetValue(5), u"u");
        EXPECT_TRUE(copie.HasKey(9));

        // Removing keys during a walk: every key present at its start is visited.
        std::vector<uint32_t> vues;
        for (uint32_t k : copie.Keys(true, false)) {
            vues.push_back(k);
            copie.DelKey(k);
        }
        // Without reverse lookup, the value order falls back on the key order.
        if (!cas.Inverse) {
            EXPECT_EQ(vues, (std::vector<uint32_t>{5, 9, 20, 21}));
        }
        EXPECT_EQ(vues.size(), 4u);
        EXPECT_EQ(copie.Count(), 0);

        // After Clear: nothing, and the next insertion starts from slot 0.
        m.Clear();
        EXPECT_EQ(m.Count(), 0);
        EXPECT_FALSE(m.HasKey(20));
        m.SetValue(42, u"x");
        EXPECT_EQ(m.Assocs[0].Cle, 42u);
        EXPECT_EQ(m.NbAssocs, 1);
    }
}

// An object that counts its destructions.
struct TCompte : TObject {
    explicit TCompte(int* ADetruits) : FDetruits(ADetruits) {}
    ~TCompte() override { ++*FDetruits; }
    int* FDetruits;
};

TEST(AssociationsCardinal, OwnedObjects) {
    int detruits = 0;
    {
        TAssociationCardinalObjet a(true, true);
        auto* x = new TCompte(&detruits);
        auto* y = new TCompte(&detruits);
        a.SetValeur(4, nullptr); // absent key and the default value: nothing
        EXPECT_EQ(a.NombreCles(), 0);
        a.SetValeur(4, x);
        a.SetValeur(4, y); // replaced in place: x is left alive
        EXPECT_EQ(detruits, 0);
        EXPECT_TRUE(a.ContientCle(4));
        delete x;
        EXPECT_EQ(detruits, 1);
        a.SetValeur(5, new TCompte(&detruits));
        a.SetValeur(4, nullptr); // removes and frees y
        EXPECT_EQ(detruits, 2);
    }
    EXPECT_EQ(detruits, 3); // the last one with the association

    TMultiAssociationCardinalObjet m(false);
    TObject o1, o2;
    m.SetAssocies(1, &o1, true);
    m.SetAssocies(1, &o2, true);
    m.SetAssocies(2, &o1, true);
    EXPECT_EQ(m.NombreCles(), 2);
    EXPECT_TRUE(m.GetAssocies(1, &o2));
    EXPECT_EQ(m.SupprimerCle(1), 2);
}

TEST(AssociationsCardinal, WeekSets) {
    TAssociationCardinalDomaine a;
    EXPECT_TRUE(a.UnirValeur(8, CDomaineVide).EstVide());
    EXPECT_FALSE(a.Existe(8)); // an empty set leaves the key absent
    TypeDomaine d;
    d.AjouterIntervalle(3, 5);
    a.UnirValeur(8, d);
    a.AjouterSemaine(8, 60); // ignored
    a.AjouterSemaine(2, 1);
    EXPECT_EQ(a.CleDePosition(0), 2u);
    EXPECT_EQ(a.CleDePosition(1), 8u);
    TypeDomaine moins;
    moins.AjouterIntervalle(3, 5);
    EXPECT_TRUE(a.EnleverValeur(8, moins).EstVide());
    EXPECT_FALSE(a.Existe(8));
    TypeListeNumerosEtDomaines liste = a.EnListeNumerosEtDomaines();
    ASSERT_EQ(liste.Items().size(), 1u);
    EXPECT_TRUE(liste.Items()[0].Domaine.Contient(1));
    EXPECT_EQ(liste.Items()[0].NbOccurrences, 0);

    // Ordered by the first differing week: the set holding it is smaller.
    TypeDomaine un, deux;
    un.AjouterSemaine(1);
    deux.AjouterSemaine(2);
    deux.AjouterSemaine(3);
    EXPECT_TRUE(std::less<TypeDomaine>()(un, deux));
    EXPECT_FALSE(std::less<TypeDomaine>()(deux, un));
    EXPECT_FALSE(std::less<TypeDomaine>()(un, un));
}

} // namespace
