// The map from a number to a set of numbers: the empty set is no value, sets are copied in and
// out, keys come in ascending order and a pair is found by its set.

#include "services/courses/AssociationCardinalEnsembleCardinal.h"

#include <gtest/gtest.h>

namespace {

TypeEnsembleCardinal EnsembleDeAssociationEssai(std::initializer_list<uint32_t> AValeurs) {
    TypeEnsembleCardinal s;
    s.Add(AValeurs);
    return s;
}

} // namespace

TEST(AssociationCardinalEnsembleCardinal, SetsAreCopiedInAndOutAndTheEmptySetIsNoValue) {
    TAssociationCardinalEnsembleCardinal m;
    m.SetValeur(7, {});
    EXPECT_FALSE(m.Existe(7));
    EXPECT_EQ(m.NombreCles(), 0);

    TypeEnsembleCardinal s;
    s.Add(3);
    s.Add(1);
    m.SetValeur(9, s);
    m.SetValeur(2, EnsembleDeAssociationEssai({5}));
    s.Add(4); // the stored set is a copy
    TypeEnsembleCardinal lu = m.Valeur(9);
    EXPECT_EQ(lu.GetItems(), (std::vector<uint32_t>{1, 3}));
    lu.Add(8);
    EXPECT_EQ(m.Valeur(9).GetItems(), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(m.Valeur(4).Count() == 0);

    std::vector<uint32_t> cles;
    uint32_t k = 0;
    TypeEnsembleCardinal v;
    for (bool encore = m.PremierCouple(k, v); encore; encore = m.CoupleSuivant(k, v)) cles.push_back(k);
    EXPECT_EQ(cles, (std::vector<uint32_t>{2, 9}));

    // One set per key: the pair is found by its set, and a new set replaces the old one.
    EXPECT_TRUE(m.GetAssocies(2, EnsembleDeAssociationEssai({5})));
    m.SetValeur(2, EnsembleDeAssociationEssai({6}));
    EXPECT_EQ(m.NombreCles(), 2);
    EXPECT_EQ(m.Valeur(2).GetItems(), (std::vector<uint32_t>{6}));
    m.SetAssocies(2, EnsembleDeAssociationEssai({6}), false);
    EXPECT_FALSE(m.Existe(2));
    m.SetValeur(9, {});
    EXPECT_EQ(m.NombreCles(), 0);
}
