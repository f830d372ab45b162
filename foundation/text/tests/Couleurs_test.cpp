#include "foundation/rtl/Exceptions.h"
#include "foundation/text/Couleurs.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Rouge = 0x0000FF;
constexpr TColor Bleu = 0xFF0000;
constexpr TColor Jaune = 0x00FFFF;
constexpr TColor Orange = 0x0080FF; // #FF8000
constexpr TColor clBtnFace = TColor(0xFF00000F);

void ExpectTsl(const TypeTSL& ATsl, uint16_t ATeinte, uint16_t ALuminance, uint16_t ASaturation) {
    EXPECT_EQ(ATsl.Teinte, ATeinte);
    EXPECT_EQ(ATsl.Luminance, ALuminance);
    EXPECT_EQ(ATsl.Saturation, ASaturation);
}

TEST(Couleurs, HtmlTextReadsAndWritesRedInTheLowByte) {
    EXPECT_EQ(CouleurHtmlVersTColor(u"#FF8000"), Orange);
    EXPECT_EQ(CouleurHtmlVersTColor(u"ff8000"), Orange);
    EXPECT_EQ(CouleurHtmlVersTColor(u"#FF#8000"), Orange);
    EXPECT_EQ(CouleurHtmlVersTColor(u"#123456789"), 0x563412);
    EXPECT_EQ(TColorVersCouleurHtml(Orange), u"#FF8000");
    EXPECT_EQ(TColorVersCouleurHtml(0x0A0B0C), u"#0C0B0A");
    EXPECT_EQ(TColorVersCouleurHtml(clBtnFace), u"#F0F0F0");
    EXPECT_THROW(CouleurHtmlVersTColor(u"#GG0000"), EConvertError);
    EXPECT_THROW(CouleurHtmlVersTColor(u"#-10000"), EConvertError);
}

TEST(Couleurs, HueLuminanceSaturationOfKnownColours) {
    ExpectTsl(RgbVersTsl(0x808080), 160, 120, 0);
    ExpectTsl(RgbVersTsl(clBlack), 160, 0, 0);
    ExpectTsl(RgbVersTsl(clWhite), 160, 240, 0);
    ExpectTsl(RgbVersTsl(Rouge), 0, 120, 240);
    ExpectTsl(RgbVersTsl(Orange), 20, 120, 240);
    ExpectTsl(RgbVersTsl(Bleu), 160, 120, 240);
    ExpectTsl(RgbVersTsl(0x804020), 147, 75, 144); // R 32, G 64, B 128
    // A system colour is taken at its RGB value.
    ExpectTsl(RgbVersTsl(clBtnFace), 160, 226, 0);
    for (TColor c : {clBlack, clWhite, Rouge, Bleu, Jaune, Orange}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(TslVersRgb(RgbVersTsl(c)), c);
    }
    EXPECT_EQ(TslVersRgb({0, 120, 0}), 0x7F7F7F);
}

TEST(Couleurs, DerivedColours) {
    EXPECT_EQ(CouleurEclaircie(false, Rouge), Rouge);
    EXPECT_EQ(CouleurEclaircie(true, Rouge), 0x8080FF);
    EXPECT_EQ(CouleurModulee(false, Rouge, 50, 50), Rouge);
    EXPECT_EQ(CouleurModulee(true, Rouge, 50, 100), 0x000080);
    EXPECT_EQ(CouleurModulee(true, Rouge, 100, 0), 0x7F7F7F);
    // Past the scale a colour goes to white, not round to black.
    EXPECT_EQ(CouleurModulee(true, clWhite, 200, 100), clWhite);
    EXPECT_EQ(CouleurModulee(true, 0xC0C0C0, 300, 100), clWhite);

    EXPECT_EQ(CouleurDistincte(Rouge, clBlack), 0xBFBFFF);
    EXPECT_EQ(CouleurDistincte(Rouge, clWhite), 0x0000BF);
    EXPECT_EQ(CouleurDistincte(0x101010, clWhite), clBlack); // luminance 15 - 30 stops at 0
}

TEST(Couleurs, ReadableTextOnEachBackground) {
    const struct {
        TColor Fond, Texte;
    } cas[] = {
        {clBlack, clWhite},  {clWhite, clBlack}, {Bleu, clWhite},
        {Jaune, clBlack},    {Rouge, clBlack},   {0x0000B4, clWhite}, // luminance 85
        {0x0000C8, clBlack},                                          // luminance 94, hue 0
        {0xAAAAAA, clWhite},                                          // luminance 160 with the hue of greys
        {0xABABAB, clBlack},                                          // luminance 161
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Fond);
        EXPECT_EQ(CouleurTexteLisible(c.Fond), c.Texte);
    }
}

} // namespace
