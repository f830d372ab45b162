#include "engine/foundations/AssociationCardinalInt64.h"
#include "engine/foundations/AssociationCardinalString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class TMap, class V>
std::vector<uint32_t> ClesDeValeur(TMap& AMap, const V& AValeur) {
    std::vector<uint32_t> cles;
    uint32_t k = 0;
    for (bool encore = AMap.PremiereCleDeValeur(k, AValeur); encore; encore = AMap.CleSuivanteDeValeur(k, AValeur))
        cles.push_back(k);
    return cles;
}

template <class TMap, class V>
std::vector<V> Valeurs(TMap& AMap) {
    std::vector<V> valeurs;
    V v{};
    for (bool encore = AMap.PremiereValeur(v); encore; encore = AMap.ValeurSuivante(v)) valeurs.push_back(v);
    return valeurs;
}

} // namespace

TEST(AssociationCardinalInt64, DefaultValueIsAnsweredForAbsentKeysAndStoringItRemoves) {
    TAssociationCardinalInt64 m(false, -1);
    EXPECT_EQ(m.GetValeur(4), -1);
    m.SetValeur(4, 0); // 0 is an ordinary value when the default is -1
    EXPECT_TRUE(m.Existe(4));
    EXPECT_EQ(m.GetValeur(4), 0);
    m.SetValeur(4, -1);
    EXPECT_FALSE(m.Existe(4));
    EXPECT_EQ(m.NombreCles(), 0);

    m.SetAssocies(5, 7, true);
    EXPECT_TRUE(m.GetAssocies(5, 7));
    m.SetAssocies(5, 8, true); // one value per key: the pair takes the key's place
    EXPECT_EQ(m.GetValeur(5), 8);
    EXPECT_EQ(m.NombreCles(), 1);
    m.SetAssocies(5, 7, false); // not the key's pair: nothing changes
    EXPECT_EQ(m.GetValeur(5), 8);
    m.SetAssocies(5, -1, true); // the default value removes the key whatever the flag
    EXPECT_FALSE(m.Existe(5));
}

TEST(AssociationCardinalInt64, ValueOrderFindsTheKeysOfAValueAndTheDistinctValues) {
    TAssociationCardinalInt64 m(true, 0);
    m.SetValeur(5, 10);
    m.SetValeur(3, 10);
    m.SetValeur(9, 20);
    EXPECT_EQ(ClesDeValeur(m, int64_t(10)), (std::vector<uint32_t>{3, 5}));
    EXPECT_EQ((Valeurs<TAssociationCardinalInt64, int64_t>(m)), (std::vector<int64_t>{10, 20}));
    uint32_t k = 0;
    ASSERT_TRUE(m.CleDeValeur(20, k));
    EXPECT_EQ(k, 9u);
    EXPECT_FALSE(m.CleDeValeur(30, k));

    // A changed value moves in the value order; values compare as signed numbers.
    m.SetValeur(5, -3);
    m.SetValeur(3, INT64_MIN);
    EXPECT_EQ((Valeurs<TAssociationCardinalInt64, int64_t>(m)), (std::vector<int64_t>{INT64_MIN, -3, 20}));
    EXPECT_TRUE(ClesDeValeur(m, int64_t(10)).empty());
}

TEST(AssociationCardinalInt64, EmptiedAfterManyRemovalsThenKeysCompareUnsigned) {
    TAssociationCardinalInt64 m(true, 0);
    for (uint32_t k = 1; k <= 25; ++k) m.SetValeur(k, int64_t(k) * 1000000000000);
    for (uint32_t k = 1; k <= 25; ++k) m.SetValeur(k, 0);
    EXPECT_EQ(m.NombreCles(), 0);
    uint32_t k = 0;
    EXPECT_FALSE(m.PremiereCle(k));

    m.SetValeur(0xFFFFFFFFu, 1);
    m.SetValeur(7, 1);
    std::vector<uint32_t> cles;
    for (bool encore = m.PremiereCle(k); encore; encore = m.CleSuivante(k)) cles.push_back(k);
    EXPECT_EQ(cles, (std::vector<uint32_t>{7, 0xFFFFFFFFu}));
    EXPECT_EQ(ClesDeValeur(m, int64_t(1)), (std::vector<uint32_t>{7, 0xFFFFFFFFu}));
}

TEST(AssociationCardinalString, PairsInKeyOrderAndCaseSensitiveValues) {
    TAssociationCardinalString m(u"", true);
    uint32_t k = 0;
    String v;
    EXPECT_FALSE(m.PremiereCle(k));
    EXPECT_FALSE(m.PremierCouple(k, v));

    m.SetValeur(7, u"b");
    m.SetValeur(2, u"a");
    ASSERT_TRUE(m.PremierCouple(k, v));
    EXPECT_EQ(k, 2u);
    EXPECT_EQ(v, u"a");
    ASSERT_TRUE(m.CoupleSuivant(k, v));
    EXPECT_EQ(k, 7u);
    EXPECT_EQ(v, u"b");
    EXPECT_FALSE(m.CoupleSuivant(k, v));

    m.SetValeur(4, u"A");
    EXPECT_EQ((Valeurs<TAssociationCardinalString, String>(m)), (std::vector<String>{u"A", u"a", u"b"}));
    EXPECT_EQ(ClesDeValeur(m, String(u"a")), std::vector<uint32_t>{2});
    EXPECT_FALSE(m.GetAssocies(2, u"A"));
    EXPECT_EQ(m.GetValeur(3), u"");

    m.SetValeur(2, u"");
    EXPECT_FALSE(m.Existe(2));
    m.Vider();
    EXPECT_EQ(m.NombreCles(), 0);
    EXPECT_FALSE(m.CoupleSuivant(k, v)); // the iteration ended with the emptying
}

TEST(AssociationCardinalString, AnotherDefaultStringStandsForNoValue) {
    TAssociationCardinalString m(u"?", false);
    m.SetValeur(1, u"");
    EXPECT_TRUE(m.Existe(1));
    EXPECT_EQ(m.GetValeur(2), u"?");
    m.SetValeur(1, u"?");
    EXPECT_FALSE(m.Existe(1));
}
