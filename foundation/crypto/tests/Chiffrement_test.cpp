#include "foundation/crypto/Chiffrement.h"
#include "foundation/text/Comparaisons.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

namespace {

// Reference outputs of the generator under the default seed. Data stored by the system
// depends on them: they must never change.
const TBytes FluxCleK = {0xE1, 0xBE, 0x94, 0x25, 0xF7, 0x0C, 0xDD, 0x67,
                         0x59, 0xE2, 0x00, 0x7E, 0x49, 0xD5, 0x81, 0x88};
const TBytes BlocAbc = {0x01, 0x02, 0x03, 0x04, 0x52, 0x4E, 0x50, 0x23, 0x14, 0x18,
                        0x55, 0xDD, 0x00, 0x7C, 0x04, 0x1F, 0x91, 0x8E, 0x10, 0x02};
const TBytes BlocVide = {0xEF, 0xBE, 0xAD, 0xDE, 0x0D, 0xD7, 0x58, 0xB3, 0xD0, 0x71,
                         0x93, 0xF8, 0xA6, 0x2F, 0x66, 0xD1, 0x6F, 0xFB, 0x64, 0x37};
const TBytes BlocBrutMdp = {0x44, 0x33, 0x22, 0x11, 0x4C, 0x0C, 0x74, 0xE0, 0xD4, 0x61,
                            0xEC, 0xD2, 0x13, 0xE3, 0x43, 0xFE, 0xF1, 0xB9, 0x2A, 0xF0,
                            0x75, 0x47, 0xF8, 0xD3, 0xB9, 0x80, 0x2D, 0xD4};

TBytes Chiffrer(const TBytes& AOctets, const std::string& ACle) {
    TBytes r(AOctets.size());
    ChiffrerTampon(AOctets.data(), r.data(), AOctets.size(), ACle.data(), ACle.size());
    return r;
}

// The block of AContenu (padding included, not checked) under the 4-byte key.
TBytes Bloc(const TBytes& AContenu, const TBytes& ACle = {9, 8, 7, 6}) {
    TBytes bloc = ACle;
    TBytes chiffre(AContenu.size());
    ChiffrerTampon(AContenu.data(), chiffre.data(), AContenu.size(), ACle.data(), ACle.size());
    bloc.insert(bloc.end(), chiffre.begin(), chiffre.end());
    return bloc;
}

TEST(Chiffrement, TheKeystreamHasItsReferenceBytes) {
    EXPECT_EQ(Chiffrer(TBytes(16, 0), "k"), FluxCleK);
    EXPECT_EQ(Chiffrer({'B', 'o', 'n', 'j', 'o', 'u', 'r', '!'}, "secret"),
              (TBytes{0xE5, 0xA2, 0xC9, 0xF6, 0xEF, 0x08, 0x1C, 0xE9}));
    EXPECT_EQ(Chiffrer(TBytes(4, 0), ""), (TBytes{0x54, 0x3F, 0x90, 0x5E}));
}

TEST(Chiffrement, EncryptingTwiceGivesTheDataBackAlsoInPlace) {
    TBytes octets = {'m', 'o', 't', ' ', 'd', 'e', ' ', 'p', 'a', 's', 's', 'e'};
    const TBytes original = octets;
    ChiffrerTampon(octets.data(), octets.data(), octets.size(), "cle", 3);
    EXPECT_NE(octets, original);
    ChiffrerTampon(octets.data(), octets.data(), octets.size(), "cle", 3);
    EXPECT_EQ(octets, original);
}

TEST(Chiffrement, AnOddCountIsARangeError) {
    uint8_t octets[3] = {};
    try {
        ChiffrerTampon(octets, octets, 3, "k", 1);
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), u"La mémoire tampon de chiffrement doit être de taille paire");
    }
}

TEST(Chiffrement, ReferenceBlocksDecrypt) {
    TBytes octets;
    ASSERT_TRUE(TryDechiffrerOctets(BlocAbc, octets));
    EXPECT_EQ(octets, (TBytes{'a', 'b', 'c'}));
    EXPECT_EQ(DechiffrerTexte(BlocAbc), u"abc");
    ASSERT_TRUE(TryDechiffrerOctets(BlocVide, octets));
    EXPECT_TRUE(octets.empty());
}

TEST(Chiffrement, BlocksCarryTheirKeyThenDataAndPadding) {
    for (size_t longueur : {0, 1, 15, 16, 17, 31, 32}) {
        SCOPED_TRACE(longueur);
        TBytes donnees(longueur);
        for (size_t i = 0; i < longueur; ++i) donnees[i] = uint8_t(i * 7 + 1);
        const TBytes bloc = ChiffrerOctets(donnees);
        const size_t complete = (longueur | 15) + 1;
        ASSERT_EQ(bloc.size(), 4 + complete);

        TBytes attendu = donnees;
        attendu.insert(attendu.end(), complete - longueur, uint8_t(complete - longueur));
        TBytes contenu(bloc.begin() + 4, bloc.end());
        ChiffrerTampon(contenu.data(), contenu.data(), contenu.size(), bloc.data(), 4);
        EXPECT_EQ(contenu, attendu);
        EXPECT_EQ(DechiffrerOctets(bloc), donnees);
    }
}

TEST(Chiffrement, InvalidBlocksNeverDecrypt) {
    TBytes contenu(16, 16);
    const TBytes valide = Bloc(contenu);
    ASSERT_TRUE(DechiffrerOctets(valide).empty());

    TBytes dernierAZero = contenu, dernierA17 = contenu, bourrageFaux = TBytes(16, 3);
    dernierAZero.back() = 0;
    dernierA17.back() = 17;
    bourrageFaux[13] = 4; // the last three bytes should all be 3
    const TBytes longueurs[] = {TBytes(), TBytes(4), TBytes(19), TBytes(21),
                                TBytes(valide.begin(), valide.end() - 1)};
    std::vector<TBytes> invalides(std::begin(longueurs), std::end(longueurs));
    invalides.push_back(Bloc(dernierAZero));
    invalides.push_back(Bloc(dernierA17));
    invalides.push_back(Bloc(bourrageFaux));
    for (size_t i = 0; i < invalides.size(); ++i) {
        SCOPED_TRACE(i);
        TBytes octets = {1};
        EXPECT_FALSE(TryDechiffrerOctets(invalides[i], octets));
        EXPECT_TRUE(octets.empty());
        String texte = u"x";
        EXPECT_FALSE(TryDechiffrerTexte(invalides[i], texte));
        EXPECT_TRUE(texte.empty());
        try {
            DechiffrerTexte(invalides[i]);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Erreur de déchiffrement.");
        }
    }
}

TEST(Chiffrement, TextsRoundTripThroughUtf8) {
    const String texte = u"Mot de passe : élève ✓";
    const TBytes bloc = ChiffrerTexte(texte);
    EXPECT_EQ(bloc.size(), 4 + 32u); // 26 UTF-8 bytes
    EXPECT_EQ(DechiffrerTexte(bloc), texte);
}

TEST(Chiffrement, TwoEncryptionsDifferButCompareEqual) {
    const TBytes a = ChiffrerTexte(u"secret"), b = ChiffrerTexte(u"secret");
    EXPECT_NE(a, b);
    EXPECT_EQ(ComparerChiffres(a, b, 0), 0);
    EXPECT_EQ(ComparerChiffres(a, a, 0), 0);
    EXPECT_EQ(ComparerChiffres(ChiffrerTexte(u"abc"), ChiffrerTexte(u"abd"), 0), -1);
    EXPECT_EQ(ComparerChiffres(ChiffrerTexte(u"abd"), ChiffrerTexte(u"abc"), 0), 1);
    EXPECT_EQ(ComparerChiffres(ChiffrerTexte(u"Élève"), ChiffrerTexte(u"élève"), platform::NORM_IGNORECASE),
              0);
}

TEST(Chiffrement, ComparisonsStayRightOverManyValuesAndASeedChange) {
    // More values than the comparisons keep deciphered, each met again enciphered anew (and the
    // first ones once more at the end, after they left).
    std::vector<TBytes> blocs;
    for (int32_t i = 0; i < 50000; ++i) blocs.push_back(ChiffrerTexte(u"v" + IntToStr(100000 + i)));
    for (int32_t i = 1; i < 50000; ++i) {
        ASSERT_EQ(ComparerChiffres(blocs[size_t(i - 1)], blocs[size_t(i)], 0), -1) << i;
        ASSERT_EQ(ComparerChiffres(ChiffrerTexte(u"v" + IntToStr(100000 + i)), blocs[size_t(i)], 0), 0) << i;
    }
    for (int32_t i = 0; i < 100; ++i) {
        ASSERT_EQ(ComparerChiffres(blocs[size_t(i)], blocs[size_t(49999 - i)], 0), -1) << i;
        ASSERT_EQ(ComparerChiffres(blocs[size_t(49999 - i)], blocs[size_t(i)], 0), 1) << i;
    }
    // The same bytes under another seed are not the same text any more.
    const TBytes abc = ChiffrerTexte(u"abc");
    ASSERT_EQ(ComparerChiffres(abc, ChiffrerTexte(u"abc"), 0), 0);
    DefinirGraineGenerateurChiffrement({1, 2, 3, 4});
    const TBytes autre = ChiffrerTexte(u"abc");
    int32_t apres = 0;
    bool leve = false;
    try {
        apres = ComparerChiffres(abc, autre, 0);
    } catch (const Exception&) {
        leve = true;
    }
    DefinirGraineGenerateurChiffrement(GraineGenerateurChiffrementParDefaut);
    EXPECT_TRUE(leve || apres != 0);
}

TEST(Chiffrement, AValueEncipheredToBeComparedComparesAsItsDecipheredText) {
    // Its text is known to the comparisons at once: it must be the one its bytes decipher to
    // (a lone surrogate has no UTF-8 form), and only under the seed it was enciphered with.
    const String solitaire = String(u"a") + char16_t(0xD800) + u"b";
    for (const String& texte : {String(u"dupont"), String(u"Élève"), solitaire, String()}) {
        SCOPED_TRACE(ToUtf8(texte));
        const TBytes bloc = ChiffrerTexteAComparer(texte);
        EXPECT_EQ(DechiffrerTexte(bloc), DechiffrerTexte(ChiffrerTexte(texte)));
        EXPECT_EQ(ComparerChiffres(ChiffrerTexte(texte), bloc, 0), 0);
        EXPECT_EQ(ComparerChiffres(bloc, ChiffrerTexte(texte), 0), 0);
        EXPECT_EQ(ComparerChiffres(ChiffrerTexte(texte + u"z"), bloc, 0), 1);
        EXPECT_EQ(ComparerChiffres(bloc, ChiffrerTexte(texte + u"z"), 0), -1);
    }
    DefinirGraineGenerateurChiffrement({1, 2, 3, 4});
    const TBytes autre = ChiffrerTexteAComparer(u"abc");
    DefinirGraineGenerateurChiffrement(GraineGenerateurChiffrementParDefaut);
    int32_t apres = 0;
    bool leve = false;
    try {
        apres = ComparerChiffres(ChiffrerTexte(u"abc"), autre, 0);
    } catch (const Exception&) {
        leve = true;
    }
    EXPECT_TRUE(leve || apres != 0);
}

TEST(Chiffrement, ComparisonsAnswerAsTheLocaleComparisonOfTheTexts) {
    // Plain letters and digits beside texts with a space, an accent, a sign or a letter
    // outside ASCII, so that every pair meets both the plain and the general comparison; each
    // text compared as a stored value (deciphered, kept among the short blocks or not) and as a
    // sought one, under every mode.
    const String textes[] = {
        u"",        u"a",      u"A",      u"MARTIN",  u"martin1",
        u"MARTIN2", u"martin", u"MARTÍN", u"MAR TIN", u"MAR-TIN",
        u"Z",       u"9",      u"10",     u"ÉLÈVE",   u"eleve",
        u"ELEVE",   u"Œuvre",  u"oeuvre", u"b?",      u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghij"};
    std::vector<TBytes> stockes;
    for (const String& t : textes) stockes.push_back(ChiffrerTexte(t));
    for (uint32_t mode = 0; mode < 4; ++mode)
        for (size_t i = 0; i < std::size(textes); ++i)
            for (size_t j = 0; j < std::size(textes); ++j) {
                SCOPED_TRACE(ToUtf8(textes[i]) + " / " + ToUtf8(textes[j]) + " mode " + std::to_string(mode));
                const int32_t attendu = ComparerChainesLocales(textes[i], textes[j], mode);
                const TBytes cherche = ChiffrerTexteAComparer(textes[j]);
                ASSERT_EQ(ComparerChiffres(stockes[i], cherche, mode), attendu);
                ASSERT_EQ(ComparerChiffres(stockes[i], stockes[j], mode), attendu);
                ASSERT_EQ(ComparerChiffres(cherche, stockes[i], mode), -attendu);
            }
    // A locale whose letters are not plain ones is heeded from the next comparison on.
    const TBytes aa = ChiffrerTexte(u"aa"), b = ChiffrerTexteAComparer(u"b");
    ASSERT_EQ(ComparerChiffres(aa, b, platform::NORM_IGNORECASE), -1);
    platform::SetLocale("da_DK"); // "aa" is the letter after z
    const int32_t danois = ComparerChiffres(aa, b, platform::NORM_IGNORECASE);
    platform::SetLocale("fr_FR");
    EXPECT_EQ(danois, 1);
    EXPECT_EQ(ComparerChiffres(aa, b, platform::NORM_IGNORECASE), -1);
}

TEST(Chiffrement, ComparingAnInvalidBlockRaisesUnlessTheBytesAreEqual) {
    const TBytes invalide(7, 1);
    EXPECT_EQ(ComparerChiffres(invalide, TBytes(7, 1), 0), 0);
    EXPECT_THROW(ComparerChiffres(invalide, ChiffrerTexte(u"x"), 0), Exception);
}

TEST(Chiffrement, OlderRawBlocksAreRead) {
    EXPECT_EQ(DechiffrerTexteBrut(BlocBrutMdp.data(), BlocBrutMdp.size()), u"mdp");
    uint8_t octets[8];
    std::fill(std::begin(octets), std::end(octets), 0xAA);
    DechiffrerBrut(BlocBrutMdp.data(), BlocBrutMdp.size(), octets, 4);
    EXPECT_EQ(TBytes(octets, octets + 5), (TBytes{'m', 0, 'd', 0, 0xAA}));
    // A count beyond the block is completed with zeros, nothing is read past its end.
    const TBytes court(BlocBrutMdp.begin(), BlocBrutMdp.begin() + 8);
    DechiffrerBrut(court.data(), court.size(), octets, 8);
    EXPECT_EQ(TBytes(octets, octets + 8), (TBytes{'m', 0, 'd', 0, 0, 0, 0, 0}));
    EXPECT_EQ(DechiffrerTexteBrut(BlocBrutMdp.data(), 3), u"");
}

TEST(Chiffrement, TheSeedIsASettingThatChangesTheKeystream) {
    ASSERT_EQ(GraineGenerateurChiffrement().W0, GraineGenerateurChiffrementParDefaut.W0);
    DefinirGraineGenerateurChiffrement({1, 2, 3, 4});
    const TBytes autre = Chiffrer(TBytes(16, 0), "k");
    String texte;
    const bool lu = TryDechiffrerTexte(BlocAbc, texte);
    DefinirGraineGenerateurChiffrement(GraineGenerateurChiffrementParDefaut);
    EXPECT_NE(autre, FluxCleK);
    EXPECT_FALSE(lu && texte == u"abc");
    EXPECT_EQ(Chiffrer(TBytes(16, 0), "k"), FluxCleK);
}

TEST(Chiffrement, SuccessiveRandomSeedsDiffer) {
    const uint32_t a = GraineAleatoire(), b = GraineAleatoire();
    EXPECT_NE(a, b);
    EXPECT_EQ(b, a * 0x08088405u + 1);
}

} // namespace
