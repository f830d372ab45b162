#include "exchange/framework/AssociationStringDouble.h"

#include <gtest/gtest.h>

TEST(AssociationStringDouble, DefautSuppressionEtCasse) {
    TAssociationStringDouble a(false, -1);
    a.SetValeur(u"absent", -1); // the default for an absent key changes nothing
    EXPECT_FALSE(a.Existe(u"absent"));
    a.SetValeur(u"DEMI", 0.5);
    a.SetValeur(u"demi", 0.25); // keys differing by case are distinct
    EXPECT_EQ(a.GetValeur(u"DEMI"), 0.5);
    EXPECT_EQ(a.GetValeur(u"demi"), 0.25);
    EXPECT_EQ(a.GetValeur(u"Demi"), -1);
    a.SetValeur(u"DEMI", -1); // the default for a present key removes it
    EXPECT_FALSE(a.Existe(u"DEMI"));
    EXPECT_EQ(a.NombreCles(), 1);
}
