#include "foundation/crypto/GrandsEntiers.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <memory>
#include <openssl/bn.h>
#include <random>
#include <vector>

namespace {

using TMots = std::vector<uint32_t>;

// OpenSSL's arithmetic as the reference.
struct TLibereBn {
    void operator()(BIGNUM* B) const { BN_free(B); }
};
using TBn = std::unique_ptr<BIGNUM, TLibereBn>;

TBn EnBn(const TMots& X) {
    return TBn(BN_lebin2bn(reinterpret_cast<const unsigned char*>(X.data()), int(4 * X.size()), nullptr));
}

TMots DeBn(const BIGNUM* B, size_t N) {
    TMots x(N);
    BN_bn2lebinpad(B, reinterpret_cast<unsigned char*>(x.data()), int(4 * N));
    return x;
}

TMots Aleatoire(std::mt19937& AGenerateur, size_t N) {
    TMots x(N);
    for (auto& m : x) m = AGenerateur();
    return x;
}

TEST(GrandsEntiers, WordOperationsCarryAndBorrow) {
    uint32_t retenue = 1;
    EXPECT_EQ(AdditionnerMot(0xFFFFFFFF, 1, retenue), 1u);
    EXPECT_EQ(retenue, 1u);
    retenue = 0;
    EXPECT_EQ(AdditionnerMot(2, 3, retenue), 5u);
    EXPECT_EQ(retenue, 0u);
    uint32_t emprunt = 0;
    EXPECT_EQ(SoustraireMot(0, 1, emprunt), 0xFFFFFFFFu);
    EXPECT_EQ(emprunt, 1u);
    EXPECT_EQ(SoustraireMot(5, 3, emprunt), 1u);
    EXPECT_EQ(emprunt, 0u);
    retenue = 0xFFFFFFFF;
    EXPECT_EQ(MultiplierAjouterMot(0xFFFFFFFF, 0xFFFFFFFF, retenue), 0u);
    EXPECT_EQ(retenue, 0xFFFFFFFFu);
}

TEST(GrandsEntiers, VectorsAddAndSubtractWithCarryAcrossWords) {
    const TMots x = {0xFFFFFFFF, 0xFFFFFFFF, 0}, y = {1, 0, 0};
    TMots r(3);
    uint32_t retenue = 0;
    AdditionnerVecteurs(x.data(), y.data(), r.data(), retenue, 3);
    EXPECT_EQ(r, (TMots{0, 0, 1}));
    EXPECT_EQ(retenue, 0u);
    uint32_t emprunt = 0;
    SoustraireVecteurs(r.data(), y.data(), r.data(), emprunt, 3);
    EXPECT_EQ(r, x);
    SoustraireVecteurs(y.data(), x.data(), r.data(), emprunt, 3);
    EXPECT_EQ(emprunt, 1u);
}

TEST(GrandsEntiers, LengthsCopiesAndByteOrder) {
    TMots x = {0x04030201, 0x08070605, 0, 0};
    ptrdiff_t plusHaut = 99;
    EXPECT_EQ(LongueurSignificative(x.data(), 4, plusHaut), 2u);
    EXPECT_EQ(plusHaut, 1);
    const TMots zero(3);
    EXPECT_EQ(LongueurSignificative(zero.data(), 3, plusHaut), 0u);
    EXPECT_EQ(plusHaut, -1);

    InverserOctets(x.data(), 2);
    EXPECT_EQ(x[0], 0x05060708u);
    EXPECT_EQ(x[1], 0x01020304u);
    TMots y(4, 7);
    CopierMots(x.data(), y.data(), 2);
    EffacerMots(y.data() + 3, 1);
    EXPECT_EQ(y, (TMots{0x05060708, 0x01020304, 7, 0}));
}

TEST(GrandsEntiers, MultiplyingByAWordShiftsAndWritesNPlusOneWords) {
    const TMots x = {0xFFFFFFFF, 0xFFFFFFFF};
    TMots r(5, 0xAAAAAAAA);
    MultiplierParMot(x.data(), 2, 2, r.data(), 2);
    EXPECT_EQ(r, (TMots{0, 0, 0xFFFFFFFE, 0xFFFFFFFF, 1}));
}

TEST(GrandsEntiers, SmallExactCases) {
    TMots r(1);
    const TMots base = {4}, exposant = {13}, module = {497};
    ExponentierModulo(base.data(), exposant.data(), module.data(), 1, r.data());
    EXPECT_EQ(r[0], 445u);
    const TMots zero = {0}, un = {1};
    ExponentierModulo(base.data(), zero.data(), module.data(), 1, r.data());
    EXPECT_EQ(r[0], 1u);
    ExponentierModulo(base.data(), exposant.data(), un.data(), 1, r.data());
    EXPECT_EQ(r[0], 0u);
    const TMots x = {0, 0, 1}, m = {0xFFFFFFFF, 0};
    TMots reste(2);
    Reste(x.data(), 3, m.data(), 2, reste.data()); // 2^64 mod (2^32 - 1) = 1
    EXPECT_EQ(reste, (TMots{1, 0}));
}

TEST(GrandsEntiers, AZeroModulusIsADivisionByZero) {
    const TMots x = {5, 0}, m = {0, 0};
    TMots r(2);
    EXPECT_THROW(Reste(x.data(), 2, m.data(), 2, r.data()), EDivByZero);
}

TEST(GrandsEntiers, AgreeWithAReferenceOnRandomOperands) {
    std::mt19937 generateur(20240611);
    BN_CTX* contexte = BN_CTX_new();
    // Top words of the modulus from the smallest to the largest, and moduli shorter than n.
    const uint32_t hauts[] = {1, 2, 0x80000000, 0xFFFFFFFF, 0};
    for (size_t n : {1, 2, 3, 5, 8, 17}) {
        for (uint32_t haut : hauts) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " haut=" << haut);
            const TMots x = Aleatoire(generateur, n), y = Aleatoire(generateur, n),
                        e = Aleatoire(generateur, n);
            TMots m = Aleatoire(generateur, n);
            m[n - 1] = haut;
            if (haut == 0 && n == 1) m[0] = 3;

            TMots produit(2 * n), reste(n), modulo(n), puissance(n);
            Multiplier(x.data(), y.data(), n, produit.data());
            Reste(produit.data(), 2 * n, m.data(), n, reste.data());
            MultiplierModulo(x.data(), y.data(), m.data(), n, modulo.data());
            ExponentierModulo(x.data(), e.data(), m.data(), n, puissance.data());

            TBn bx = EnBn(x), by = EnBn(y), be = EnBn(e), bm = EnBn(m), attendu(BN_new());
            BN_mul(attendu.get(), bx.get(), by.get(), contexte);
            EXPECT_EQ(produit, DeBn(attendu.get(), 2 * n));
            BN_mod(attendu.get(), attendu.get(), bm.get(), contexte);
            EXPECT_EQ(reste, DeBn(attendu.get(), n));
            EXPECT_EQ(modulo, reste);
            BN_mod_exp(attendu.get(), bx.get(), be.get(), bm.get(), contexte);
            EXPECT_EQ(puissance, DeBn(attendu.get(), n));
        }
    }
    BN_CTX_free(contexte);
}

TEST(GrandsEntiers, AnRsaSizedExponentiationMatchesTheReference) {
    std::mt19937 generateur(7);
    constexpr size_t n = 64; // 2048 bits
    const TMots base = Aleatoire(generateur, n), exposant = Aleatoire(generateur, n);
    TMots module = Aleatoire(generateur, n);
    module[0] |= 1;
    module[n - 1] |= 0x80000000;
    TMots resultat(n);
    ExponentierModulo(base.data(), exposant.data(), module.data(), n, resultat.data());

    BN_CTX* contexte = BN_CTX_new();
    TBn attendu(BN_new());
    BN_mod_exp(attendu.get(), EnBn(base).get(), EnBn(exposant).get(), EnBn(module).get(), contexte);
    BN_CTX_free(contexte);
    EXPECT_EQ(resultat, DeBn(attendu.get(), n));
}

} // namespace
