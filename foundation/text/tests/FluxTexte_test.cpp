#include "foundation/rtl/Encoding.h"
#include "foundation/text/FluxTexte.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TBytes ContenuFluxTexte(TCustomMemoryStream& AFlux) {
    const auto* octets = static_cast<const uint8_t*>(AFlux.Memory());
    return TBytes(octets, octets + AFlux.Size());
}

void RemplirFluxTexte(TMemoryStream& AFlux, const TBytes& AOctets) {
    AFlux.Clear();
    AFlux.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    AFlux.SetPosition(AFlux.Size()); // reading must start from the beginning anyway
}

TEST(FluxTexte, AnEmptyStreamReadsAsAnEmptyText) {
    TFluxMemoireTexte flux;
    String texte = u"ancien";
    TEncoding* effectif = nullptr;
    EXPECT_EQ(flux.LireContenu(texte, TEncoding::UTF8(), effectif), 0);
    EXPECT_EQ(texte, u"");
    EXPECT_EQ(effectif, TEncoding::UTF8());
}

TEST(FluxTexte, AnEmptyTextWritesNothingNotEvenAMark) {
    TFluxMemoireTexte flux;
    RemplirFluxTexte(flux, {'a', 'b', 'c'});
    EXPECT_EQ(flux.EcrireContenu(u"", *TEncoding::UTF8()), 0);
    EXPECT_EQ(flux.Size(), 0);
}

TEST(FluxTexte, AByteOrderMarkChoosesTheEncodingAndCountsInTheSize) {
    const struct {
        const char* nom;
        TBytes octets;
        TEncoding* attendu;
    } cas[] = {
        {"UTF-8", {0xEF, 0xBB, 0xBF, 0xC3, 0xA9, 't', 0xC3, 0xA9}, TEncoding::UTF8()},
        {"UTF-16LE", {0xFF, 0xFE, 0xE9, 0x00, 't', 0x00, 0xE9, 0x00}, TEncoding::Unicode()},
        {"UTF-16BE", {0xFE, 0xFF, 0x00, 0xE9, 0x00, 't', 0x00, 0xE9}, TEncoding::BigEndianUnicode()},
        {"ANSI", {0xE9, 't', 0xE9}, TEncoding::Default()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TFluxMemoireTexte flux;
        RemplirFluxTexte(flux, c.octets);
        String texte;
        TEncoding* effectif = nullptr;
        EXPECT_EQ(flux.LireContenu(texte, TEncoding::Default(), effectif), int64_t(c.octets.size()));
        EXPECT_EQ(texte, u"été");
        EXPECT_EQ(effectif, c.attendu);
    }
}

TEST(FluxTexte, WritingReplacesTheContentWithThePreambleAndTheText) {
    TFluxMemoireTexte flux;
    RemplirFluxTexte(flux, TBytes(20, 'x'));
    EXPECT_EQ(flux.EcrireContenu(u"é\r\n", *TEncoding::UTF8()), 7);
    EXPECT_EQ(ContenuFluxTexte(flux), (TBytes{0xEF, 0xBB, 0xBF, 0xC3, 0xA9, '\r', '\n'}));
    EXPECT_EQ(flux.EcrireContenu(u"é", *TEncoding::Default()), 1); // no preamble
    EXPECT_EQ(ContenuFluxTexte(flux), (TBytes{0xE9}));
}

TEST(FluxTexte, AFileTextRoundTripsThroughUtf16) {
    const String chemin = FromUtf8(
        (std::filesystem::temp_directory_path() / ("tlx-fluxtexte-" + std::to_string(getpid()) + ".txt"))
            .string());
    {
        TFichierTexte fichier(chemin, fmCreate);
        EXPECT_EQ(fichier.EcrireContenu(u"Œuvre", *TEncoding::Unicode()), 12);
    }
    {
        TFichierTexte fichier(chemin, fmOpenRead | fmShareDenyWrite);
        String texte;
        EXPECT_EQ(fichier.LireContenu(texte, TEncoding::UTF8()), 12);
        EXPECT_EQ(texte, u"Œuvre");
    }
    std::filesystem::remove(ToUtf8(chemin));
}

TEST(FluxTexte, ResourcesOfModulesReadAsTexts) {
    static const uint8_t chaines[] = {0xEF, 0xBB, 0xBF, 'C', 'l', 0xC3, 0xA9};
    constexpr platform::ModuleHandle module = 0x7E57;
    platform::RegisterResource(module, u"RCDATA", u"CHAINES", chaines, sizeof chaines);
    {
        TRessourceTexte ressource(module, u"chaines", u"rcdata");
        String texte;
        EXPECT_EQ(ressource.LireContenu(texte, TEncoding::Default()), int64_t(sizeof chaines));
        EXPECT_EQ(texte, u"Clé");
        EXPECT_THROW(ressource.WriteBuffer("x", 1), EWriteError);
    }
    platform::UnregisterModuleResources(module);
    try {
        TRessourceTexte ressource(module, u"CHAINES", u"RCDATA");
        FAIL();
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), u"Ressource CHAINES introuvable");
    }
}

} // namespace
