#include "foundation/collections/tests/ListePointeursTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Elements wider than 32 bits go through the journal whole.
TEST(CollectionTransactionnelle, PointeursDeSoixanteQuatreBits) {
    static_assert(sizeof(PArticleTest) <= sizeof(TypeOpPosVal::Val));
    TArticleTest articles[4]{};
    PArticleTest loin = reinterpret_cast<PArticleTest>(uintptr_t(0x7FEDCBA987654320u) & ~uintptr_t(7));
    TListePointeursTest l;
    l.Append(&articles[0]);
    l.Append(&articles[1]);
    l.InitTrans();
    l.Append(loin);
    l.SetVal(0, &articles[2]);
    l.Insert(1, loin);
    l.MovePos(3, 0);
    EXPECT_EQ(l.Delete(1), &articles[2]);
    EXPECT_EQ(l.Items(), (std::vector<PArticleTest>{loin, loin, &articles[1]}));
    EXPECT_EQ(l.GetVal(l.Count()), nullptr);
    l.Rollback();
    EXPECT_TRUE(l.IsEqual({&articles[0], &articles[1]}));

    l.InitTrans();
    l.SetVal(1, loin);
    l.InitTrans();
    l.Clear();
    l.Append(&articles[3]);
    l.Commit();
    l.Rollback();
    EXPECT_EQ(l.Items(), (std::vector<PArticleTest>{&articles[0], &articles[1]}));
}

} // namespace
