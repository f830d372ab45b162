// The map from a number to a set of 0 to 255: the empty set is no value, a joined value is
// stored and answered, keys walk in unsigned order and values in the order of their lowest
// differing member.

#include "services/courses/AssociationCardinalSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint32_t> ClesAssociationCardinalSet(TAssociationCardinalSet& AMap) {
    std::vector<uint32_t> cles;
    uint32_t cle = 0;
    TypeEnsembleCardinalSet valeur;
    for (bool encore = AMap.Premier(cle, valeur); encore; encore = AMap.Suivant(cle, valeur)) cles.push_back(cle);
    return cles;
}

} // namespace

TEST(AssociationCardinalSet, TheEmptySetIsNoValueAndJoinedValuesAreStored) {
    TAssociationCardinalSet m;
    EXPECT_TRUE(m.GetValeur(12).Empty());
    EXPECT_TRUE(ClesAssociationCardinalSet(m).empty());

    TypeEnsembleCardinalSet v;
    m.AjouterAValeur(3, {1}, v);
    EXPECT_EQ(v, TypeEnsembleCardinalSet({1}));
    m.AjouterAValeur(3, {4}, v);
    EXPECT_EQ(v, TypeEnsembleCardinalSet({1, 4}));
    EXPECT_EQ(m.GetValeur(3), TypeEnsembleCardinalSet({1, 4}));

    m.SetValeur(0x80000000u, {255});
    m.SetValeur(5, {0});
    EXPECT_EQ(ClesAssociationCardinalSet(m), (std::vector<uint32_t>{3, 5, 0x80000000u})) << "unsigned key order";
    m.SetValeur(5, {});
    EXPECT_EQ(ClesAssociationCardinalSet(m), (std::vector<uint32_t>{3, 0x80000000u})) << "the empty set removes";
    m.Vider();
    EXPECT_TRUE(ClesAssociationCardinalSet(m).empty());
}

TEST(AssociationCardinalSet, ValuesWalkInTheOrderOfTheirLowestDifferingMember) {
    TAssociationCardinalSet m({}, true, false, true);
    m.SetValeur(1, {1});
    m.SetValeur(2, {0, 7});
    m.SetValeur(3, {1, 2});
    m.SetValeur(4, {1});
    std::vector<TypeEnsembleCardinalSet> valeurs;
    TypeEnsembleCardinalSet v;
    for (bool encore = m.PremiereValeur(v); encore; encore = m.ValeurSuivante(v)) valeurs.push_back(v);
    EXPECT_EQ(valeurs, (std::vector<TypeEnsembleCardinalSet>{{0, 7}, {1, 2}, {1}})) << "each distinct value once";
}
