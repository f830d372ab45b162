#include "transport/ChiffreurAES128.h"

#include "transport/tests/Octets.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <random>

namespace {

// NIST SP 800-38A, F.2.1 (CBC-AES128).
const TypeCleAES128 CleNist = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                               0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
const TypeVecteurInitialisation VecteurNist = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const TBytes ClairNist = Hex("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
                             "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
const TBytes ChiffreNist = Hex("7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
                               "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7");
// The same, final: PKCS#7 adds a whole block of 0x10.
const TBytes ChiffreNistPadding = [] {
    TBytes b = ChiffreNist;
    const TBytes fin = Hex("8cb82807230e1321d3fae00d18cc2012");
    b.insert(b.end(), fin.begin(), fin.end());
    return b;
}();

TEST(ChiffreurAES128, PaddedOperationsRestartFromTheVector) {
    TChiffreurAES128 c(CleNist, CRYPT_MODE_CBC);
    c.DefinirVecteurInitialisation(VecteurNist);
    EXPECT_EQ(c.Chiffrer(ClairNist), ChiffreNistPadding);
    EXPECT_EQ(c.Chiffrer(ClairNist), ChiffreNistPadding); // the same bytes again
    EXPECT_EQ(c.Chiffrer(TBytes()), Hex("c84af0b613435d5d9182801a9bd9320b"));
    EXPECT_EQ(c.Dechiffrer(ChiffreNistPadding), ClairNist);
    EXPECT_EQ(c.Dechiffrer(Hex("c84af0b613435d5d9182801a9bd9320b")), TBytes());
    // Another vector on the kept key, then enciphering again after deciphering.
    const TypeVecteurInitialisation zero = {};
    c.DefinirVecteurInitialisation(zero);
    const TBytes sousZero = c.Chiffrer(ClairNist);
    EXPECT_NE(sousZero, ChiffreNistPadding);
    EXPECT_EQ(c.Dechiffrer(sousZero), ClairNist);
    c.DefinirVecteurInitialisation(VecteurNist);
    EXPECT_EQ(c.Chiffrer(ClairNist), ChiffreNistPadding);

    // A key text: the MD5 digest of its UTF-8 bytes.
    TChiffreurAES128 texte(u"clé", CRYPT_MODE_CBC);
    TypeCleAES128 cle;
    texte.LireCle(cle);
    EXPECT_EQ(TBytes(cle, cle + 16), Hex("a28cca724a993e4d2632421255a6f085"));
    texte.DefinirVecteurInitialisation(VecteurNist);
    EXPECT_EQ(texte.Chiffrer(u"Élève"), Hex("31d448453ffa0ac6f181af42059e97a3"));
    TChiffreurAES128 autre(u"clé", CRYPT_MODE_CBC);
    TypeCleAES128 cle2;
    autre.LireCle(cle2);
    EXPECT_EQ(TBytes(cle2, cle2 + 16), TBytes(cle, cle + 16));
}

TEST(ChiffreurAES128, UnpaddedOperationsChainFromCallToCall) {
    TChiffreurAES128 c(CleNist, CRYPT_MODE_CBC);
    c.DefinirVecteurInitialisation(VecteurNist);
    TBytes tampon = ClairNist;
    c.ChiffrerPaddingMaison(tampon.data(), 32);
    c.ChiffrerPaddingMaison(tampon.data() + 32, 32);
    EXPECT_EQ(tampon, ChiffreNist);
    c.DefinirVecteurInitialisation(VecteurNist); // restarts the chain
    c.DechiffrerPaddingMaison(tampon.data(), 48);
    c.DechiffrerPaddingMaison(tampon.data() + 48, 16);
    EXPECT_EQ(tampon, ClairNist);
    EXPECT_THROW(c.ChiffrerPaddingMaison(tampon.data(), 17), EExceptionChiffrement);

    TChiffreurAES128 ecb(CleNist, CRYPT_MODE_ECB);
    TBytes bloc(ClairNist.begin(), ClairNist.begin() + 16);
    ecb.ChiffrerPaddingMaison(bloc.data(), 16);
    EXPECT_EQ(bloc, Hex("3ad77bb40d7a3660a89ecaf32466ef97")); // NIST F.1.1
    EXPECT_EQ(ecb.LireMode(), CRYPT_MODE_ECB);
}

TEST(ChiffreurAES128, Sizes) {
    struct Cas {
        uint32_t n, padding, maison;
    } cas[] = {{0, 16, 0}, {1, 16, 16}, {15, 16, 16}, {16, 32, 16}, {17, 32, 32}, {32, 48, 32}};
    for (const auto& c : cas) {
        EXPECT_EQ(TChiffreurAES128::TailleAvecPadding(c.n), c.padding) << c.n;
        EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(c.n), c.maison) << c.n;
    }
    TChiffreurAES128 c(CleNist, CRYPT_MODE_CBC);
    uint8_t sortie[48];
    EXPECT_THROW(c.Chiffrer(ClairNist.data(), 32, 32, sortie), EExceptionChiffrement);
    c.Chiffrer(ClairNist.data(), 32, 48, sortie);
}

TEST(ChiffreurAES128, RefusedBytes) {
    TChiffreurAES128 c(CleNist, CRYPT_MODE_CBC);
    c.DefinirVecteurInitialisation(VecteurNist);
    TBytes abime = ChiffreNistPadding;
    ASSERT_EQ(abime.size(), 80u);
    abime[79] ^= 0x01; // the padding no longer checks
    TBytes sortie(abime.size());
    uint32_t taille = 99;
    EXPECT_FALSE(c.TryDechiffrer(abime.data(), sortie.data(), taille, uint32_t(abime.size())));
    // A refusal leaves nothing in this thread's error queue for a later call to take as its own.
    EXPECT_EQ(ERR_peek_error(), 0u);
    try {
        c.Dechiffrer(abime);
        FAIL();
    } catch (const EExceptionChiffrement& e) {
        EXPECT_EQ(e.Code(), 0u);
        EXPECT_EQ(e.Message(), u"Échec de l'opération de chiffrement");
    }
    // A length that is no multiple of the block; another key.
    EXPECT_FALSE(c.TryDechiffrer(ChiffreNistPadding.data(), sortie.data(), taille, 70));
    TChiffreurAES128 autre(u"une autre clé", CRYPT_MODE_CBC);
    autre.DefinirVecteurInitialisation(VecteurNist);
    EXPECT_THROW(autre.Dechiffrer(ChiffreNistPadding), EExceptionChiffrement);
    // After a failure the object still works.
    EXPECT_EQ(c.Dechiffrer(ChiffreNistPadding), ClairNist);

    try {
        TChiffreurAES128 ofb(CleNist, 3);
        FAIL();
    } catch (const EExceptionChiffrement& e) {
        EXPECT_EQ(e.Code(), 0x80090005u);
        EXPECT_EQ(e.Message().substr(0, 50), u"Échec de l'opération de chiffrement (0x80090005) :");
    }
}

TEST(ChiffreurAES128, RandomKeysAndVectors) {
    TChiffreurAES128 a(CRYPT_MODE_CBC), b(CRYPT_MODE_CBC);
    TypeCleAES128 ca, cb;
    a.LireCle(ca);
    b.LireCle(cb);
    EXPECT_NE(TBytes(ca, ca + 16), TBytes(cb, cb + 16));
    TypeVecteurInitialisation va, vb;
    TChiffreurAES128::GenererVecteurInitialisation(va);
    TChiffreurAES128::GenererVecteurInitialisation(vb);
    EXPECT_NE(TBytes(va, va + 16), TBytes(vb, vb + 16));
    a.DefinirVecteurInitialisation(va);
    TypeVecteurInitialisation lu;
    a.LireVecteurInitialisation(lu);
    EXPECT_EQ(TBytes(lu, lu + 16), TBytes(va, va + 16));
    EXPECT_EQ(a.Dechiffrer(a.Chiffrer(ClairNist)), ClairNist);
}


// AES-128-CBC of the library on a fresh context: the bytes every call of one object must give.
TBytes CbcReference(const TypeCleAES128& ACle, const uint8_t (&AVecteur)[16], const TBytes& AEntree, bool AChiffrer,
                    bool APadding, bool& AReussi) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex2(ctx, EVP_aes_128_cbc(), ACle, AVecteur, AChiffrer ? 1 : 0, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, APadding ? 1 : 0);
    TBytes sortie(AEntree.size() + 32);
    int a = 0, b = 0;
    AReussi = EVP_CipherUpdate(ctx, sortie.data(), &a, AEntree.data(), int(AEntree.size())) == 1 &&
              EVP_CipherFinal_ex(ctx, sortie.data() + a, &b) == 1;
    EVP_CIPHER_CTX_free(ctx);
    ERR_clear_error();
    sortie.resize(AReussi ? size_t(a + b) : 0);
    return sortie;
}

// One object through a random run of padded and unpadded calls in both directions, new vectors,
// new keys and refused texts: each call gives the library's bytes for a chain that starts at
// the vector or goes on from the last block, after unpadded calls in the same direction (a
// padded call ends the chain).
TEST(ChiffreurAES128, KeptContextMatchesTheLibraryCallByCall) {
    std::mt19937 alea(20261217);
    auto octets = [&](size_t n) {
        TBytes b(n);
        for (auto& o : b) o = uint8_t(alea());
        return b;
    };
    TypeCleAES128 cle;
    TBytes c0 = octets(16);
    std::memcpy(cle, c0.data(), 16);
    TChiffreurAES128 c(cle, CRYPT_MODE_CBC);
    uint8_t vecteur[16] = {};
    // The chain an unpadded call continues: its direction (0 none) and next vector.
    int chaine = 0;
    uint8_t suite[16] = {};
    for (int pas = 0; pas < 3000; ++pas) {
        const int choix = int(alea() % 20);
        if (choix == 0) {
            const TBytes v = octets(16);
            std::memcpy(vecteur, v.data(), 16);
            c.DefinirVecteurInitialisation(vecteur);
            chaine = 0;
        } else if (choix == 1) {
            const TBytes k = octets(16);
            std::memcpy(cle, k.data(), 16);
            c.ChangerCle(cle);
            chaine = 0;
        } else if (choix < 9) { // padded, either way; a damaged text now and then
            const bool chiffrer = choix < 5;
            const uint8_t(&depart)[16] = chaine == (chiffrer ? 1 : 2) ? suite : vecteur;
            TBytes entree = octets(alea() % 70);
            bool attendu = true;
            if (!chiffrer) {
                entree = CbcReference(cle, depart, entree, true, true, attendu);
                if (alea() % 4 == 0) entree.back() ^= uint8_t(1 + alea() % 255);
                if (alea() % 8 == 0) entree.resize(entree.size() - 1 - alea() % 15);
            }
            bool reussi = false;
            const TBytes reference = CbcReference(cle, depart, entree, chiffrer, true, reussi);
            TBytes sortie(entree.size() + 16, 0);
            uint32_t taille = 0;
            if (chiffrer) {
                c.Chiffrer(entree.data(), uint32_t(entree.size()), uint32_t(reference.size()), sortie.data());
                taille = uint32_t(reference.size());
            } else {
                ASSERT_EQ(c.TryDechiffrer(entree.data(), sortie.data(), taille, uint32_t(entree.size())), reussi) << pas;
            }
            sortie.resize(taille);
            if (reussi) {
                ASSERT_EQ(sortie, reference) << pas;
            }
            chaine = 0;
        } else { // unpadded, in place
            const int sens = choix < 14 ? 1 : 2;
            TBytes tampon = octets(16 * (alea() % 5));
            const uint8_t(&depart)[16] = chaine == sens ? suite : vecteur;
            bool reussi = false;
            const TBytes reference = CbcReference(cle, depart, tampon, sens == 1, false, reussi);
            ASSERT_TRUE(reussi);
            const TBytes entree = tampon;
            if (sens == 1)
                c.ChiffrerPaddingMaison(tampon.data(), uint32_t(tampon.size()));
            else
                c.DechiffrerPaddingMaison(tampon.data(), uint32_t(tampon.size()));
            ASSERT_EQ(tampon, reference) << pas;
            if (chaine != sens) std::memcpy(suite, vecteur, 16);
            const TBytes& chiffre = sens == 1 ? tampon : entree;
            if (!chiffre.empty()) std::memcpy(suite, chiffre.data() + chiffre.size() - 16, 16);
            chaine = sens;
        }
    }
}

// Chains enciphered together, by the processor's AES instructions and by the library (the
// way without them): each of the library's bytes for its own vector, whatever the chains'
// number and lengths (none, one, runs of eight, mixed, empty), and the object's own chain
// starts anew from its vector afterwards. The NIST vectors with the instructions on.
TEST(ChiffreurAES128, ChainsTogetherGiveTheLibrarysBytesEachFromItsVector) {
    const bool avant = TChiffreurAES128::InstructionsAes();
    std::mt19937 alea(20270101);
    for (const bool aes : {true, false}) {
        SCOPED_TRACE(aes ? "instructions" : "library");
        TChiffreurAES128::SetInstructionsAes(aes);
        {
            TChiffreurAES128 c(CleNist, CRYPT_MODE_CBC);
            TBytes octets = ClairNist;
            const TChiffreurAES128::TChaineCbc chaine{octets.data(), uint32_t(octets.size()), VecteurNist};
            c.ChiffrerChainesCbc(&chaine, 1);
            EXPECT_EQ(octets, ChiffreNist);
        }
        for (int tour = 0; tour < 40; ++tour) {
            TypeCleAES128 cle;
            for (auto& o : cle) o = uint8_t(alea());
            TChiffreurAES128 c(cle, CRYPT_MODE_CBC);
            uint8_t propre[16];
            for (auto& o : propre) o = uint8_t(alea());
            c.DefinirVecteurInitialisation(propre);
            const size_t nombre = tour == 0 ? 0 : alea() % 90;
            std::vector<TBytes> clairs(nombre), octets(nombre), vecteurs(nombre, TBytes(16));
            std::vector<TChiffreurAES128::TChaineCbc> chaines;
            for (size_t i = 0; i < nombre; ++i) {
                const size_t blocs = alea() % 3 == 0 ? alea() % 7 : 3;
                clairs[i].resize(16 * blocs);
                for (auto& o : clairs[i]) o = uint8_t(alea());
                for (auto& o : vecteurs[i]) o = uint8_t(alea());
                octets[i] = clairs[i];
                chaines.push_back({octets[i].data(), uint32_t(octets[i].size()), vecteurs[i].data()});
            }
            c.ChiffrerChainesCbc(chaines.data(), chaines.size());
            for (size_t i = 0; i < nombre; ++i) {
                uint8_t vecteur[16];
                std::memcpy(vecteur, vecteurs[i].data(), 16);
                bool reussi = false;
                ASSERT_EQ(octets[i], CbcReference(cle, vecteur, clairs[i], true, false, reussi)) << tour << " " << i;
            }
            const TBytes texte = {1, 2, 3};
            bool reussi = false;
            EXPECT_EQ(c.Chiffrer(texte), CbcReference(cle, propre, texte, true, true, reussi)) << tour;
        }
        TChiffreurAES128 c(CleNist, CRYPT_MODE_CBC);
        TBytes trois(24);
        const TChiffreurAES128::TChaineCbc impaire{trois.data(), 24, VecteurNist};
        EXPECT_THROW(c.ChiffrerChainesCbc(&impaire, 1), EExceptionChiffrement);
    }
    TChiffreurAES128::SetInstructionsAes(avant);
}

} // namespace
