#include "foundation/collections/Associations.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr uint32_t D = 0; // the default value of the cardinal associations below

using CouplesCC = std::vector<std::pair<uint32_t, uint32_t>>;

CouplesCC Couples(TAssociation_BASE<uint32_t, uint32_t>& A) {
    CouplesCC r;
    uint32_t k, v;
    for (bool ok = A.PremierCouple(k, v); ok; ok = A.CoupleSuivant(k, v)) r.emplace_back(k, v);
    return r;
}

std::vector<uint32_t> ClesAssociation(TAssociation_BASE<uint32_t, uint32_t>& A) {
    std::vector<uint32_t> r;
    uint32_t k;
    for (bool ok = A.PremiereCle(k); ok; ok = A.CleSuivante(k)) r.push_back(k);
    return r;
}
std::vector<uint32_t> ValeursAssociation(TAssociation_BASE<uint32_t, uint32_t>& A) {
    std::vector<uint32_t> r;
    uint32_t v;
    for (bool ok = A.PremiereValeur(v); ok; ok = A.ValeurSuivante(v)) r.push_back(v);
    return r;
}
std::vector<uint32_t> ValeursDeCle(TAssociation_BASE<uint32_t, uint32_t>& A, uint32_t ACle) {
    std::vector<uint32_t> r;
    uint32_t v;
    for (bool ok = A.PremiereValeurDeCle(ACle, v); ok; ok = A.ValeurSuivanteDeCle(ACle, v)) r.push_back(v);
    return r;
}
std::vector<uint32_t> ClesDeValeur(TAssociation_BASE<uint32_t, uint32_t>& A, uint32_t AValeur) {
    std::vector<uint32_t> r;
    uint32_t k;
    for (bool ok = A.PremiereCleDeValeur(AValeur, k); ok; ok = A.CleSuivanteDeValeur(AValeur, k))
        r.push_back(k);
    return r;
}

TEST(Association, MapSetGetAndRemoveThroughTheDefault) {
    for (bool ordreValeurs : {false, true}) {
        SCOPED_TRACE(ordreValeurs);
        TAssociationCardinalCardinal a(D, ordreValeurs);
        a.SetValeur(5, 9);
        EXPECT_EQ(a.GetValeur(5), 9u);
        EXPECT_EQ(a.GetValeur(6), D);
        a.SetValeur(5, 11); // replaced
        a.SetValeur(2, 11);
        a.SetValeur(8, 1);
        EXPECT_EQ(Couples(a), (CouplesCC{{2, 11}, {5, 11}, {8, 1}}));
        EXPECT_EQ(a.NombreCles(), 3);
        a.SetValeur(5, D);
        EXPECT_FALSE(a.Existe(5));
        EXPECT_EQ(a.NombreCles(), 2);
        a.SetValeur(7, D); // removing an absent key changes nothing
        EXPECT_EQ(a.NombreCles(), 2);
        EXPECT_EQ(a.SupprimerCle(2), 1);
        EXPECT_EQ(a.SupprimerCle(2), 0);
        a.Vider();
        EXPECT_EQ(a.NombreCles(), 0);
        uint32_t k;
        EXPECT_FALSE(a.PremiereCle(k));
    }
}

TEST(Association, MapAssociesReplacesOrRemovesThePair) {
    TAssociationCardinalCardinal a(D, true);
    a.SetAssocies(1, 10, true);
    a.SetAssocies(1, 20, true); // one value per key
    EXPECT_EQ(a.GetValeur(1), 20u);
    EXPECT_FALSE(a.GetAssocies(1, 10));
    EXPECT_EQ(ValeursAssociation(a), (std::vector<uint32_t>{20}));
    a.SetAssocies(1, 10, false); // not the pair: nothing
    EXPECT_TRUE(a.Existe(1));
    a.SetAssocies(1, 20, false);
    EXPECT_FALSE(a.Existe(1));
}

TEST(Association, ValuesOrderGivesTheKeysOfAValue) {
    TAssociationCardinalCardinal a(D, true);
    a.SetValeur(7, 42);
    a.SetValeur(3, 42);
    a.SetValeur(5, 1);
    EXPECT_EQ(ClesDeValeur(a, 42), (std::vector<uint32_t>{3, 7}));
    EXPECT_EQ(ClesDeValeur(a, 2), (std::vector<uint32_t>{}));
    uint32_t k = 0;
    EXPECT_TRUE(a.CleDeValeur(42, k));
    EXPECT_EQ(k, 3u);
    EXPECT_FALSE(a.CleDeValeur(43, k));
    EXPECT_EQ(ValeursAssociation(a), (std::vector<uint32_t>{1, 42}));

    a.SetValeur(3, 1); // moves in the value order
    EXPECT_EQ(ClesDeValeur(a, 1), (std::vector<uint32_t>{3, 5}));
    EXPECT_EQ(ClesDeValeur(a, 42), (std::vector<uint32_t>{7}));
}

TEST(MultiAssociation, SeveralValuesPerKey) {
    TMultiAssociationCardinalCardinal m(D, true);
    m.SetAssocies(1, 20, true);
    m.SetAssocies(1, 10, true);
    m.SetAssocies(1, 10, true); // already there
    m.SetAssocies(4, 10, true);
    EXPECT_EQ(Couples(m), (CouplesCC{{1, 10}, {1, 20}, {4, 10}}));
    EXPECT_EQ(m.NombreCles(), 2);
    EXPECT_EQ(ClesAssociation(m), (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(ValeursDeCle(m, 1), (std::vector<uint32_t>{10, 20}));
    EXPECT_EQ(ValeursDeCle(m, 2), (std::vector<uint32_t>{}));
    EXPECT_EQ(m.GetValeur(1), 10u); // the first in key order
    EXPECT_EQ(ClesDeValeur(m, 10), (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(ValeursAssociation(m), (std::vector<uint32_t>{10, 20}));

    m.SetAssocies(1, 10, false);
    EXPECT_EQ(ValeursDeCle(m, 1), (std::vector<uint32_t>{20}));
    m.SetAssocies(1, 30, true);
    m.SetAssocies(1, D, true); // the default removes every pair of the key
    EXPECT_FALSE(m.Existe(1));
    EXPECT_EQ(Couples(m), (CouplesCC{{4, 10}}));
}

TEST(MultiAssociation, SetValeurReplacesTheFirstPairWithoutDuplicatingOne) {
    TMultiAssociationCardinalCardinal m(D, false);
    m.SetAssocies(1, 10, true);
    m.SetAssocies(1, 20, true);
    m.SetValeur(1, 30); // the first pair (1, 10) becomes (1, 30)
    EXPECT_EQ(Couples(m), (CouplesCC{{1, 20}, {1, 30}}));
    m.SetValeur(1, 30); // (1, 20) would become a second (1, 30): it goes instead
    EXPECT_EQ(Couples(m), (CouplesCC{{1, 30}}));
    m.SetAssocies(1, 5, true);
    m.SetValeur(1, D); // removes the first pair only
    EXPECT_EQ(Couples(m), (CouplesCC{{1, 30}}));
    EXPECT_EQ(m.SupprimerCle(1), 1);
}

TEST(Association, CountingKeysLeavesAnIterationInPlace) {
    TMultiAssociationCardinalCardinal m(D, false);
    for (uint32_t k : {1, 1, 2, 3}) m.SetAssocies(k, k * 10 + m.NombreCles(), true);
    uint32_t k;
    ASSERT_TRUE(m.PremiereCle(k));
    EXPECT_EQ(m.NombreCles(), 3);
    ASSERT_TRUE(m.CleSuivante(k));
    EXPECT_EQ(k, 2u);
}

TEST(Association, IterationsEndAndStayEnded) {
    TAssociationCardinalCardinal a(D, true);
    uint32_t k = 0, v = 0;
    EXPECT_FALSE(a.CleSuivante(k)); // idle
    EXPECT_FALSE(a.ValeurSuivante(v));
    EXPECT_FALSE(a.CleSuivanteDeValeur(1, k));
    a.SetValeur(1, 2);
    ASSERT_TRUE(a.PremiereCle(k));
    EXPECT_FALSE(a.CleSuivante(k));
    EXPECT_FALSE(a.CleSuivante(k));
    ASSERT_TRUE(a.PremiereCle(k));
    a.ReinitialiserParcours();
    EXPECT_FALSE(a.CoupleSuivant(k, v));
    // A removal during an iteration shifts it, never past the end.
    ASSERT_TRUE(a.PremiereCle(k));
    a.SetValeur(1, D);
    EXPECT_FALSE(a.CleSuivante(k));
}

TEST(Association, StringKeysAreOrdinalAndCaseSensitive) {
    TAssociationStringCardinal a(D, true);
    a.SetValeur(u"a", 1);
    a.SetValeur(u"A", 2);
    a.SetValeur(u"é", 3);
    a.SetValeur(u"b", 4);
    EXPECT_EQ(a.NombreCles(), 4);
    EXPECT_EQ(a.GetValeur(u"a"), 1u);
    EXPECT_EQ(a.GetValeur(u"A"), 2u);
    std::vector<String> cles;
    String k;
    for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) cles.push_back(k);
    EXPECT_EQ(cles, (std::vector<String>{u"A", u"a", u"b", u"é"}));
}

TEST(Association, ClassReferences) {
    TAssociationClasseClasse a;
    EXPECT_EQ(a.GetValeur(ClassOf<Exception>()), ClassOf<TObject>());
    a.SetValeur(ClassOf<Exception>(), ClassOf<EAbort>());
    EXPECT_EQ(a.GetValeur(ClassOf<Exception>()), ClassOf<EAbort>());
    a.SetValeur(ClassOf<Exception>(), ClassOf<TObject>()); // the default removes
    EXPECT_FALSE(a.Existe(ClassOf<Exception>()));
    EXPECT_EQ(a.ClassName(), u"TAssociationClasseClasse");

    TAssociationObjetClasse o;
    TObject objet;
    o.SetValeur(&objet, ClassOf<EAbort>());
    EXPECT_EQ(o.GetValeur(&objet), ClassOf<EAbort>());
    EXPECT_EQ(o.GetValeur(nullptr), ClassOf<TObject>());
}

int g_liberes = 0;
struct TCompte : TObject {
    ~TCompte() override { ++g_liberes; }
};

TEST(AssociationStringObject, OwningReleasesEachObjectOnceWhenNoKeyHoldsIt) {
    for (bool ordreValeurs : {true, false}) {
        SCOPED_TRACE(ordreValeurs);
        g_liberes = 0;
        {
            TAssociationStringObject a(true, ordreValeurs);
            auto* x = new TCompte;
            auto* y = new TCompte;
            a.SetValeur(u"x", x);
            a.SetValeur(u"un", y);
            a.SetValeur(u"deux", y); // one object under two keys
            a.SetValeur(u"x", nullptr);
            EXPECT_EQ(g_liberes, 1);
            EXPECT_EQ(a.SupprimerCle(u"un"), 1);
            EXPECT_EQ(g_liberes, 1); // still under "deux"
            a.SetAssocies(u"deux", y, false);
            EXPECT_EQ(g_liberes, 2);

            auto* z = new TCompte;
            auto* w = new TCompte;
            a.SetValeur(u"z", z);
            a.SetValeur(u"z", w); // replacing leaves the first alive
            EXPECT_EQ(g_liberes, 2);
            delete z;
            a.SetValeur(u"autre", w);
            a.SetValeur(u"v", new TCompte);
            a.Vider(); // w once, v once
            EXPECT_EQ(g_liberes, 5);
            a.SetValeur(u"fin", new TCompte);
        } // the destructor releases what is left
        EXPECT_EQ(g_liberes, 6);
    }
}

TEST(AssociationStringObject, NotOwningReleasesNothing) {
    g_liberes = 0;
    TCompte objet;
    {
        TAssociationStringObject a(false, true);
        a.SetValeur(u"o", &objet);
        a.SupprimerCle(u"o");
        a.SetValeur(u"o", &objet);
    }
    EXPECT_EQ(g_liberes, 0);
}

} // namespace
