#include "foundation/crypto/Empreintes.h"
#include "foundation/crypto/SingletonCryptographieMS.h"

#include <gtest/gtest.h>

namespace {

TEST(SingletonCryptographieMS, TheContextIsAcquiredOnceAndAgainAfterFinalisation) {
    TPorteeFinaliseurs portee;
    TSingletonCryptographieMS::Finaliser();
    const TContexteCryptographique contexte = TSingletonCryptographieMS::GetContexte();
    ASSERT_NE(contexte, nullptr);
    EXPECT_EQ(TSingletonCryptographieMS::GetContexte(), contexte);

    FinaliserClasses(); // runs the finaliser declared by the acquisition above
    TypeEmpreinteMD5 md5;
    Md5DeTexte(u"abc", md5); // acquires a new context
    EXPECT_EQ(DigestEnHexa(md5), u"900150983CD24FB0D6963F7D28E17F72");
    EXPECT_NE(TSingletonCryptographieMS::GetContexte(), nullptr);
}

} // namespace
