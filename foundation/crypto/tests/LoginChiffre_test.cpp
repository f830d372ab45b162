#include "foundation/crypto/LoginChiffre.h"

#include "foundation/crypto/Chiffrement.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TypeLoginChiffre Login(StringView ATexte) {
    TypeLoginChiffre l;
    l.DeChaine(ATexte);
    return l;
}
TypeMotDePasseChiffre MotDePasse(StringView ATexte) {
    TypeMotDePasseChiffre m;
    m.DeChaine(ATexte);
    return m;
}

// An older fixed-size field: the older raw block (4-byte key, then the UTF-16 text completed
// with nulls, enciphered) of ATexte.
template <size_t NMots>
void Ancien(StringView ATexte, uint32_t (&AMots)[NMots]) {
    uint8_t bloc[4 * NMots] = {0x11, 0x22, 0x33, 0x44};
    uint8_t clair[4 * NMots - 4] = {};
    for (size_t i = 0; i < ATexte.size(); ++i) {
        clair[2 * i] = uint8_t(ATexte[i]);
        clair[2 * i + 1] = uint8_t(ATexte[i] >> 8);
    }
    ChiffrerTampon(clair, bloc + 4, sizeof clair, bloc, 4);
    std::memcpy(AMots, bloc, sizeof bloc);
}

TEST(LoginChiffre, HeldEncipheredAndTrimmed) {
    const TypeLoginChiffre l = Login(u"  Jean.Dupont\t ");
    EXPECT_EQ(l.FModeComparaison, 1u);
    EXPECT_FALSE(l.FValeurChiffree.empty());
    EXPECT_EQ(l.EnChaine(), u"Jean.Dupont");
    // No byte run of the clear text appears in the stored bytes.
    const std::string octets(l.FValeurChiffree.begin(), l.FValeurChiffree.end());
    EXPECT_EQ(octets.find("Jean"), std::string::npos);
    EXPECT_EQ(MotDePasse(u"secret").FModeComparaison, 0u);
    // Enciphering again gives other bytes for the same text.
    EXPECT_NE(Login(u"Jean.Dupont").FValeurChiffree, l.FValeurChiffree);
}

TEST(LoginChiffre, EmptyAndBlankTextsAreEqualUnderEveryMode) {
    const TypeLoginChiffre vide = Login(u""), blancs = Login(u"   ");
    EXPECT_FALSE(vide.FValeurChiffree.empty());
    EXPECT_EQ(blancs.EnChaine(), u"");
    for (uint32_t mode = 0; mode < 4; ++mode)
        EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(vide, blancs, mode), 0) << mode;
}

TEST(LoginChiffre, ComparisonByTheModesOfBothValues) {
    struct Cas {
        const char* nom;
        bool egaux;
        int32_t resultat;
    };
    TypeMotDePasseChiffreV1 ancien;
    Ancien(u"SECRET", ancien);
    const TypeMotDePasseChiffre converti(ancien);
    const Cas cas[] = {
        {"logins differing in case (mode 1)", true, Login(u"Dupont").Comparer(Login(u"DUPONT"))},
        {"logins differing in accents (mode 1)", false, Login(u"élise").Comparer(Login(u"elise"))},
        {"passwords differing in case (mode 0)", false, MotDePasse(u"secret").Comparer(MotDePasse(u"SECRET"))},
        {"a password converted from the older layout (mode 1)", true, MotDePasse(u"secret").Comparer(converti)},
        {"index comparison in mode 3", true, TypeLoginChiffre::ComparerPourIndex(Login(u"Élise"), Login(u"elise"), 3)},
        {"different logins", false, Login(u"alain").Comparer(Login(u"bernard"))},
    };
    for (const auto& c : cas) EXPECT_EQ(c.resultat == 0, c.egaux) << c.nom;
    EXPECT_EQ(Login(u"alain").Comparer(Login(u"bernard")), -1);
    EXPECT_TRUE(Login(u"Dupont").MemeValeurQue(Login(u"dupont")));
    EXPECT_FALSE(MotDePasse(u"Secret").MemeValeurQue(MotDePasse(u"secret")));
    EXPECT_TRUE(MotDePasse(u"Secret").MemeValeurQue(u"  Secret "));
    EXPECT_FALSE(MotDePasse(u"Secret").MemeValeurQue(u"secret"));
    EXPECT_TRUE(Login(u"Secret").MemeValeurQue(u"SECRET"));
}

TEST(LoginChiffre, OlderLayoutsAreEncipheredAnewWithMode1) {
    TypeLoginChiffreV1 ancienLogin;
    Ancien(u" Administrateur ", ancienLogin);
    static_assert(sizeof ancienLogin == 68);
    const TypeLoginChiffre login(ancienLogin);
    EXPECT_EQ(login.EnChaine(), u"Administrateur");
    EXPECT_EQ(login.FModeComparaison, 1u);

    const TypeMotDePasseChiffreV1 mdp = {0x11223344, 0xE0740C4C, 0xD2EC61D4, 0xFE43E313,
                                         0xF02AB9F1, 0xD3F84775, 0xD42D80B9};
    EXPECT_EQ(TypeMotDePasseChiffre(mdp).EnChaine(), u"mdp");
}

TEST(LoginChiffre, HexadecimalTextFormBothWays) {
    TypeLoginChiffre l;
    l.FValeurChiffree = {0xAB, 0x01, 0xFF};
    l.FModeComparaison = 1;
    EXPECT_EQ(l.EnChaineHexa(), u"AB01FF01000000");
    l.FModeComparaison = 0x12345603;
    EXPECT_EQ(l.EnChaineHexa(), u"AB01FF03563412");

    TypeLoginChiffre relu;
    relu.DeChaineHexa(u"AB01FF01000000");
    EXPECT_EQ(relu.FValeurChiffree, (TBytes{0xAB, 0x01, 0xFF}));
    EXPECT_EQ(relu.FModeComparaison, 1u);

    const TypeLoginChiffre vrai = Login(u"dupont");
    relu.DeChaineHexa(vrai.EnChaineHexa());
    EXPECT_EQ(relu.FValeurChiffree, vrai.FValeurChiffree);
    EXPECT_EQ(relu.EnChaine(), u"dupont");

    for (const char16_t* faux : {u"AB01FG01000000", u"0100000", u"A01000000", u"ab01ff01000000"}) {
        TypeLoginChiffre v = vrai;
        try {
            v.DeChaineHexa(faux);
            ADD_FAILURE() << ToUtf8(faux);
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
        }
        EXPECT_EQ(v.FValeurChiffree, vrai.FValeurChiffree);
    }
}

// Written field by field, as stored records are: the byte count, the bytes, then the mode.
TEST(LoginChiffre, RecordBytesBothWays) {
    TypeMotDePasseChiffre m;
    m.FValeurChiffree = {0xAB, 0x01, 0xFF};
    m.FModeComparaison = 3;
    TMemoryStream flux;
    TBinaryFormatter ecrivain(nullptr, true, &flux, false);
    EXPECT_EQ(ecrivain.Write(m.FValeurChiffree) + ecrivain.Write(m.FModeComparaison), 11);
    EXPECT_EQ(Contenu(flux), Hex("03 00 00 00 AB 01 FF 03 00 00 00"));
    flux.SetPosition(0);
    TBinaryFormatter lecteur(nullptr, true, &flux, false);
    TypeMotDePasseChiffre lu;
    EXPECT_EQ(lecteur.Read(lu.FValeurChiffree) + lecteur.Read(lu.FModeComparaison), 11);
    EXPECT_EQ(lu.FValeurChiffree, m.FValeurChiffree);
    EXPECT_EQ(lu.FModeComparaison, 3u);
}

TEST(LoginChiffre, UndecipherableValues) {
    TypeLoginChiffre jamais;
    try {
        (void)jamais.EnChaine();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur de déchiffrement.");
    }
    // Comparing a value with itself never deciphers it.
    TypeLoginChiffre abime;
    abime.FValeurChiffree = {1, 2, 3};
    EXPECT_EQ(abime.Comparer(abime), 0);
    EXPECT_THROW((void)abime.Comparer(Login(u"x")), Exception);
    EXPECT_THROW((void)abime.MemeValeurQue(u"x"), Exception);
    EXPECT_THROW((void)abime.EnChaineNormalisee(), Exception);
}

TEST(LoginChiffre, NormalisedByItsOwnMode) {
    TypeLoginChiffre l = Login(u"Élise MÜLLER");
    EXPECT_EQ(l.EnChaineNormalisee(), u"élise müller");
    l.FModeComparaison = 3;
    EXPECT_EQ(l.EnChaineNormalisee(), u"elise muller");
    l.FModeComparaison = 2;
    EXPECT_EQ(l.EnChaineNormalisee(), u"Élise MÜLLER");
}

} // namespace
