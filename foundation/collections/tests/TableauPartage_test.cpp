#include "foundation/collections/TableauPartage.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/String.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(TableauPartage, CopiesShareOneBlockUntilAWriterCopiesIt) {
    TTableauPartage<int32_t> a(3);
    EXPECT_EQ(a.NombreReferences(), 1);
    a.Modifier()[1] = 5;
    const int32_t* bloc = a.data();
    a.Modifier()[2] = 6;
    EXPECT_EQ(a.data(), bloc) << "an unshared block is written in place";

    TTableauPartage<int32_t> b = a;
    EXPECT_TRUE(b.MemeBloc(a));
    EXPECT_EQ(a.NombreReferences(), 2);
    b.Modifier()[1] = 7;
    EXPECT_FALSE(b.MemeBloc(a));
    EXPECT_EQ(a.NombreReferences(), 1);
    EXPECT_EQ(b.NombreReferences(), 1);
    EXPECT_EQ(a[1], 5);
    EXPECT_EQ(b[1], 7);
    EXPECT_EQ(b[2], 6);

    TTableauPartage<int32_t> c = std::move(b);
    EXPECT_EQ(b.Length(), 0);
    EXPECT_EQ(c.NombreReferences(), 1);
    c = c; // self-assignment keeps the block
    EXPECT_EQ(c[1], 7);
}

TEST(TableauPartage, SetLengthKeepsThePrefixResetsNewSlotsAndUnshares) {
    TTableauPartage<String> a(2);
    a.Modifier()[0] = u"un";
    a.Modifier()[1] = u"deux";
    const TTableauPartage<String> garde = a;
    a.SetLength(2);
    EXPECT_FALSE(a.MemeBloc(garde)) << "a shared block is copied even at the same length";
    a.SetLength(4);
    ASSERT_EQ(a.Length(), 4);
    EXPECT_EQ(a[0], u"un");
    EXPECT_EQ(a[1], u"deux");
    EXPECT_EQ(a[3], u"");
    a.SetLength(1);
    EXPECT_EQ(a[0], u"un");
    EXPECT_EQ(garde[1], u"deux");
    a.SetLength(0);
    EXPECT_EQ(a.data(), nullptr);
    EXPECT_THROW(a.SetLength(-1), ERangeError);
    EXPECT_THROW(TTableauPartage<int32_t>(-1), ERangeError);
}

TEST(TableauPartage, TheLastHolderDestroysTheElements) {
    const auto valeur = std::make_shared<int>(1);
    {
        TTableauPartage<std::shared_ptr<int>> a(3);
        a.Modifier()[0] = valeur;
        a.Modifier()[2] = valeur;
        TTableauPartage<std::shared_ptr<int>> b = a;
        b.SetLength(5); // copies: the elements are now held twice
        EXPECT_EQ(valeur.use_count(), 5);
        a.Liberer();
        EXPECT_EQ(valeur.use_count(), 3);
        b.SetLength(1); // unshared: moved, not copied
        EXPECT_EQ(valeur.use_count(), 2);
    }
    EXPECT_EQ(valeur.use_count(), 1);
}

} // namespace
