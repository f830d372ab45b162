#include "foundation/collections/EnsembleTransactionnel.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Valeurs = std::vector<uint32_t>;

TEST(EnsembleTransactionnel, AddRemoveContainsFind) {
    TEnsemble_Transactionnel e;
    EXPECT_FALSE(e.Contains(0));
    EXPECT_EQ(e.Find(0), -1);
    for (uint32_t v : {30u, 10u, 0xFFFFFFFFu, 20u, 0x80000000u}) EXPECT_TRUE(e.Add(v));
    EXPECT_FALSE(e.Add(20));
    EXPECT_EQ(e.Items(), (Valeurs{10, 20, 30, 0x80000000u, 0xFFFFFFFFu})); // unsigned order
    EXPECT_TRUE(e.Contains(0xFFFFFFFFu));
    EXPECT_FALSE(e.Contains(25));
    EXPECT_EQ(e.Find(30), 2);
    EXPECT_TRUE(e.Remove(0x80000000u));
    EXPECT_FALSE(e.Remove(0x80000000u));
    // Absent from a set of 4: -(count + 1), wherever it would go.
    for (uint32_t v : {0u, 15u, 35u, 0xFFFFFFFEu}) EXPECT_EQ(e.Find(v), -5) << v;
    TCollection_Transactionnelle_Cardinal& c = e;
    c.RemoveVal(10);
    EXPECT_EQ(e.Items(), (Valeurs{20, 30, 0xFFFFFFFFu}));
}

TEST(EnsembleTransactionnel, AssignSorted) {
    TEnsemble_Transactionnel e;
    e.AssignSorted({1, 1, 2});
    EXPECT_EQ(e.Items(), (Valeurs{1, 2}));
    e.AssignSorted({});
    EXPECT_EQ(e.Count(), 0);
    e.AssignSorted({3, 0x90000000u, 0x90000000u, 0xFFFFFFFFu});
    EXPECT_EQ(e.Items(), (Valeurs{3, 0x90000000u, 0xFFFFFFFFu}));

    try {
        e.AssignSorted({2, 1});
        FAIL() << "no error";
    } catch (const ERangeError& x) {
        EXPECT_EQ(x.Message(), u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
    }
    EXPECT_EQ(e.Count(), 0);
    EXPECT_TRUE(e.Add(5));
    EXPECT_EQ(e.Items(), (Valeurs{5}));
}

TEST(EnsembleTransactionnel, AssignSortedRefuseEnTransaction) {
    TEnsemble_Transactionnel e;
    e.AssignSorted({1, 2, 3});
    e.InitTrans();
    EXPECT_THROW(e.AssignSorted({4, 6, 5}), ERangeError);
    EXPECT_EQ(e.Count(), 0);
    e.Rollback();
    EXPECT_EQ(e.Items(), (Valeurs{1, 2, 3}));
}

TEST(EnsembleTransactionnel, RollbackEtCommit) {
    TEnsemble_Transactionnel e;
    e.AssignSorted({2, 4, 6});
    e.InitTrans();
    e.Add(5);
    e.Remove(2);
    const int32_t records = e.Journal()->NbElemsAlloues();
    EXPECT_FALSE(e.Add(4)); // present: nothing recorded
    EXPECT_FALSE(e.Remove(3));
    EXPECT_EQ(e.Journal()->NbElemsAlloues(), records);
    e.InitTrans();
    e.Add(1);
    e.Commit();
    e.InitTrans();
    e.Clear();
    e.Add(9);
    e.Rollback();
    EXPECT_EQ(e.Items(), (Valeurs{1, 4, 5, 6}));
    e.Rollback();
    EXPECT_EQ(e.Items(), (Valeurs{2, 4, 6}));
    EXPECT_EQ(e.Journal(), nullptr);
}

} // namespace
