#include "foundation/crypto/Empreintes.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TBytes Motif() {
    TBytes octets;
    for (int n = 0; n < 100; ++n)
        for (int i = 0; i < 256; ++i) octets.push_back(uint8_t(i));
    return octets; // 25,600 bytes: more than one chunk of a stream
}

constexpr const char16_t* Md5Motif = u"C73A756D7C65CB6991030BFF87439016";
constexpr const char16_t* Sha256Motif = u"22C27B021752596140145A93194D9CDF33B0B1B454F50FD1B430491EB3EB3CB9";

TEST(Empreintes, DigestsOfTextsAreThoseOfTheirUtf8BytesInUpperCaseHexadecimal) {
    const struct {
        const char16_t* texte;
        const char16_t* md5;
        const char16_t* sha256;
    } cas[] = {
        {u"", u"D41D8CD98F00B204E9800998ECF8427E",
         u"E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {u"abc", u"900150983CD24FB0D6963F7D28E17F72",
         u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {u"é", u"66DDCD97CFDEABB2F6FB8A999B4BC76F",
         u"4A99557E4033C3539DE2EB65472017CAD5F9557F7A0625A09F1C3F6E2BA69C4C"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        TypeEmpreinteMD5 md5;
        Md5DeTexte(c.texte, md5);
        EXPECT_EQ(DigestEnHexa(md5), c.md5);
        TypeEmpreinteSha256 sha;
        Sha256DeTexte(c.texte, sha);
        EXPECT_EQ(EmpreinteSha256EnHexa(sha), c.sha256);
    }
}

TEST(Empreintes, BuffersBytesAndMemoryStreamsGiveTheSameDigest) {
    const TBytes octets = Motif();
    TypeEmpreinteMD5 deTampon, deOctets, deFlux;
    Md5DeTampon(octets.data(), octets.size(), deTampon);
    Md5DeOctets(octets, deOctets);
    TMemoryStream flux;
    flux.WriteBuffer(octets.data(), int32_t(octets.size()));
    Md5DeFlux(flux, deFlux);
    EXPECT_EQ(DigestEnHexa(deTampon), Md5Motif);
    EXPECT_TRUE(deTampon == deOctets);
    EXPECT_FALSE(deTampon != deFlux);
    TypeEmpreinteSha256 sha;
    Sha256DeTampon(octets.data(), octets.size(), sha);
    EXPECT_EQ(EmpreinteSha256EnHexa(sha), Sha256Motif);
}

TEST(Empreintes, EqualityComparesAllSixteenBytes) {
    TypeEmpreinteMD5 a, b;
    Md5DeTexte(u"a", a);
    b = a;
    b.Valeur[15] ^= 1;
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);
}

TEST(Empreintes, AFileStreamIsHashedWholeAndKeepsItsPosition) {
    const auto chemin =
        std::filesystem::temp_directory_path() / ("tlx-empreintes-" + std::to_string(getpid()));
    const TBytes octets = Motif();
    {
        TFileStream fichier(FromUtf8(chemin.string()), fmCreate);
        fichier.WriteBuffer(octets.data(), int32_t(octets.size()));
    }
    {
        TFileStream fichier(FromUtf8(chemin.string()), fmOpenRead);
        fichier.SetPosition(1234);
        TypeEmpreinteMD5 md5;
        Md5DeFlux(fichier, md5);
        EXPECT_EQ(DigestEnHexa(md5), Md5Motif);
        EXPECT_EQ(fichier.Position(), 1234);
        TypeEmpreinteSha256 sha;
        Sha256DeFlux(fichier, sha);
        EXPECT_EQ(EmpreinteSha256EnHexa(sha), Sha256Motif);
        EXPECT_EQ(fichier.Position(), 1234);
    }
    std::filesystem::remove(chemin);
}

TEST(Empreintes, AnEmptyStreamHasTheDigestOfEmptyInput) {
    TMemoryStream flux;
    TypeEmpreinteMD5 md5;
    Md5DeFlux(flux, md5);
    EXPECT_EQ(DigestEnHexa(md5), u"D41D8CD98F00B204E9800998ECF8427E");
}

// A stream that announces more bytes than it gives.
class TFluxTronque : public TStream {
public:
    int32_t Read(void*, int32_t) override { return 0; }
    int32_t Write(const void*, int32_t) override { return 0; }
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override {
        if (AOrigin == soBeginning) FPosition = AOffset;
        if (AOrigin == soCurrent) FPosition += AOffset;
        if (AOrigin == soEnd) FPosition = 100 + AOffset;
        return FPosition;
    }

private:
    int64_t FPosition = 0;
};

TEST(Empreintes, AStreamReadErrorPassesThroughAndThePositionIsRestored) {
    TFluxTronque flux;
    flux.SetPosition(7);
    TypeEmpreinteMD5 md5;
    EXPECT_THROW(Md5DeFlux(flux, md5), EReadError);
    EXPECT_EQ(flux.Position(), 7);
}

TEST(Empreintes, UnknownAlgorithmsAndWrongSizesAreRefused) {
    uint8_t sortie[32];
    try {
        HacherTampon(0x1234, "x", 1, sortie, 16);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().rfind(u"Échec de l'opération de hachage (0x80090008) : ", 0), 0u)
            << ToUtf8(e.Message());
    }
    try {
        HacherTampon(CALG_MD5, "x", 1, sortie, 32);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"La valeur de hachage n'a pas la taille attendue");
    }
}

} // namespace
