// The sorted set of date-times: exact equality, the operations the calendar controls use, and
// order and uniqueness kept through random insertions and removals, checked against std::set.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <vector>

namespace {

std::vector<double> ValeursEnsembleDateTime(const TypeEnsembleDateTime& AEnsemble) {
    std::vector<double> v;
    for (TDateTime d : AEnsemble) v.push_back(d);
    return v;
}

TypeEnsembleDateTime EnsembleDateTimeDe(std::initializer_list<double> AValeurs) {
    TypeEnsembleDateTime e;
    for (double v : AValeurs) e.Add(TDateTime(v));
    return e;
}

TEST(EnsembleDateTime, AddKeepsOrderAndRefusesDuplicates) {
    TypeEnsembleDateTime e;
    EXPECT_TRUE(e.Add(TDateTime(3)));
    EXPECT_TRUE(e.Add(TDateTime(1)));
    EXPECT_TRUE(e.Add(TDateTime(2)));
    EXPECT_FALSE(e.Add(TDateTime(1)));
    EXPECT_EQ(ValeursEnsembleDateTime(e), (std::vector<double>{1, 2, 3}));
    // No tolerance: a date one millisecond later is another element.
    EXPECT_TRUE(e.Add(TDateTime(2 + 1.0 / 86400000)));
    EXPECT_EQ(e.Count(), 4);
    int32_t pos = -1;
    EXPECT_FALSE(EnsembleDateTimeDe({1, 2, 3}).FindPos(TDateTime(2.5), pos));
    EXPECT_EQ(pos, 2);
}

TEST(EnsembleDateTime, DeletionAndAlgebra) {
    TypeEnsembleDateTime e = EnsembleDateTimeDe({1, 2, 3, 4});
    EXPECT_EQ(double(e.Delete(-1)), 4.0);
    e.Delete(1, 0);
    EXPECT_EQ(ValeursEnsembleDateTime(e), (std::vector<double>{1}));

    EXPECT_EQ(ValeursEnsembleDateTime(EnsembleDateTimeDe({1, 2, 3}) ^ EnsembleDateTimeDe({2, 4})), (std::vector<double>{1, 3, 4}));
    EXPECT_EQ(ValeursEnsembleDateTime(EnsembleDateTimeDe({1, 2}) + EnsembleDateTimeDe({2, 3})), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(ValeursEnsembleDateTime(EnsembleDateTimeDe({1, 2, 3}) - EnsembleDateTimeDe({2})), (std::vector<double>{1, 3}));
    EXPECT_EQ(ValeursEnsembleDateTime(EnsembleDateTimeDe({1, 2, 3}) * EnsembleDateTimeDe({2, 3, 4})), (std::vector<double>{2, 3}));
    EXPECT_TRUE(EnsembleDateTimeDe({1, 2}) < EnsembleDateTimeDe({1, 2, 3}));
    EXPECT_FALSE(EnsembleDateTimeDe({1, 2}) < EnsembleDateTimeDe({1, 2}));
    EXPECT_TRUE(EnsembleDateTimeDe({1, 2}) <= EnsembleDateTimeDe({1, 2}));

    TypeEnsembleDateTime copie = e;
    e.Add(TDateTime(9));
    EXPECT_EQ(copie.Count(), 1);
    EXPECT_THROW(copie.GetValVerifiee(3), ERangeError);
}

// Random insertions and removals, each answer and the whole content checked against std::set.
TEST(EnsembleDateTime, RandomChangesMatchAStandardSet) {
    std::mt19937 aleatoire(20250301);
    std::uniform_int_distribution<int> jour(0, 60);
    std::uniform_int_distribution<int> operation(0, 9);
    for (int essai = 0; essai < 20; ++essai) {
        SCOPED_TRACE(essai);
        TypeEnsembleDateTime e;
        std::set<double> reference;
        for (int pas = 0; pas < 400; ++pas) {
            const double date = 45000 + jour(aleatoire) + (jour(aleatoire) % 4) / 4.0;
            const int op = operation(aleatoire);
            if (op < 6) {
                ASSERT_EQ(e.Add(TDateTime(date)), reference.insert(date).second);
            } else if (op < 9) {
                ASSERT_EQ(e.Remove(TDateTime(date)), reference.erase(date) == 1);
            } else if (!reference.empty()) {
                const int32_t rang = int32_t(aleatoire() % reference.size());
                const double retire = e.Delete(rang);
                ASSERT_EQ(reference.erase(retire), 1u);
            }
            ASSERT_EQ(e.Contains(TDateTime(date)), reference.count(date) == 1);
        }
        EXPECT_EQ(ValeursEnsembleDateTime(e), std::vector<double>(reference.begin(), reference.end()));
        // Set algebra against the standard algorithms.
        TypeEnsembleDateTime autre;
        std::set<double> autreReference;
        for (int i = 0; i < 50; ++i) {
            const double date = 45000 + jour(aleatoire);
            autre.Add(TDateTime(date));
            autreReference.insert(date);
        }
        std::vector<double> attendu;
        std::set_symmetric_difference(reference.begin(), reference.end(), autreReference.begin(),
                                      autreReference.end(), std::back_inserter(attendu));
        EXPECT_EQ(ValeursEnsembleDateTime(e ^ autre), attendu);
        attendu.clear();
        std::set_intersection(reference.begin(), reference.end(), autreReference.begin(), autreReference.end(),
                              std::back_inserter(attendu));
        EXPECT_EQ(ValeursEnsembleDateTime(e * autre), attendu);
    }
}

} // namespace
