#include "foundation/crypto/Empreintes.h"
#include "foundation/crypto/SingletonCryptographieMS.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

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

// Algorithms are fetched once and handed out as references of the caller's own: freeing one
// leaves the kept one usable, and a finalisation fetches them anew in the new context.
TEST(SingletonCryptographieMS, AlgorithmsAreKeptAndHandedOutAsNewReferences) {
    TPorteeFinaliseurs portee;
    EVP_MD* md5 = TSingletonCryptographieMS::NouvelleEmpreinte("MD5");
    ASSERT_NE(md5, nullptr);
    EVP_MD_free(md5);
    EVP_MD* encore = TSingletonCryptographieMS::NouvelleEmpreinte("MD5");
    EXPECT_EQ(encore, md5);
    uint8_t empreinte[EVP_MAX_MD_SIZE];
    unsigned int taille = 0;
    ASSERT_EQ(EVP_Digest("abc", 3, empreinte, &taille, encore, nullptr), 1);
    EXPECT_EQ(taille, 16u);
    EVP_MD_free(encore);

    EVP_CIPHER* aes = TSingletonCryptographieMS::NouveauChiffre("AES-128-CBC");
    ASSERT_NE(aes, nullptr);
    EXPECT_EQ(EVP_CIPHER_get_key_length(aes), 16);
    EVP_CIPHER_free(aes);
    EXPECT_EQ(TSingletonCryptographieMS::NouvelleEmpreinte("PAS-UN-ALGORITHME"), nullptr);
    EXPECT_EQ(TSingletonCryptographieMS::NouveauChiffre("PAS-UN-CHIFFRE"), nullptr);

    TSingletonCryptographieMS::Finaliser();
    TypeEmpreinteMD5 valeur;
    Md5DeTexte(u"abc", valeur);
    EXPECT_EQ(DigestEnHexa(valeur), u"900150983CD24FB0D6963F7D28E17F72");
}

} // namespace
