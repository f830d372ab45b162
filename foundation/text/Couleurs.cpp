#include "foundation/text/Couleurs.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t HLSMAX = 240;
constexpr int32_t RGBMAX = 255;
constexpr int32_t TeinteIndefinie = HLSMAX * 2 / 3;

// The default values of the platform's system colours, by index (0x00BBGGRR); the server
// has no desktop to ask.
constexpr TColor CCouleursSysteme[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
};

// A system colour resolved to its RGB value; other colours as they are.
TColor CouleurRgb(TColor ACouleur) {
    if (ACouleur >= 0) return ACouleur;
    const size_t index = size_t(ACouleur & 0xFF);
    return index < std::size(CCouleursSysteme) ? CCouleursSysteme[index] : 0;
}

int32_t Rouge(TColor C) {
    return C & 0xFF;
}
int32_t Vert(TColor C) {
    return C >> 8 & 0xFF;
}
int32_t Bleu(TColor C) {
    return C >> 16 & 0xFF;
}

// A component kept within a byte: luminance and saturation beyond their scale would
// otherwise wrap white round to black.
TColor Rgb(int32_t R, int32_t G, int32_t B) {
    const auto octet = [](int32_t c) { return std::clamp(c, 0, RGBMAX); };
    return octet(R) | octet(G) << 8 | octet(B) << 16;
}

uint16_t SurEchelle(int64_t AValeur) {
    return uint16_t(std::clamp<int64_t>(AValeur, 0, HLSMAX));
}

// One component from the hue, between m1 and m2.
int32_t TeinteVersComposante(int32_t m1, int32_t m2, int32_t ATeinte) {
    if (ATeinte < 0) ATeinte += HLSMAX;
    if (ATeinte > HLSMAX) ATeinte -= HLSMAX;
    if (ATeinte < HLSMAX / 6) return m1 + ((m2 - m1) * ATeinte + HLSMAX / 12) / (HLSMAX / 6);
    if (ATeinte < HLSMAX / 2) return m2;
    if (ATeinte < HLSMAX * 2 / 3)
        return m1 + ((m2 - m1) * (HLSMAX * 2 / 3 - ATeinte) + HLSMAX / 12) / (HLSMAX / 6);
    return m1;
}

} // namespace

TColor CouleurHtmlVersTColor(StringView ATexte) {
    const String rrggbb = ReplaceAll(ATexte, u"#", u"");
    return StrToInt(u"$00" + Copy(rrggbb, 5, 2) + Copy(rrggbb, 3, 2) + Copy(rrggbb, 1, 2));
}

String TColorVersCouleurHtml(TColor ACouleur) {
    if (ACouleur < 0) ACouleur = 0xF0F0F0;
    return u"#" + IntToHex(uint64_t(Rouge(ACouleur)), 2) + IntToHex(uint64_t(Vert(ACouleur)), 2) +
           IntToHex(uint64_t(Bleu(ACouleur)), 2);
}

TypeTSL RgbVersTsl(TColor ACouleur) {
    const TColor c = CouleurRgb(ACouleur);
    const int32_t r = Rouge(c), g = Vert(c), b = Bleu(c);
    const int32_t max = std::max({r, g, b}), min = std::min({r, g, b});
    TypeTSL tsl{};
    tsl.Luminance = uint16_t(((max + min) * HLSMAX + RGBMAX) / (2 * RGBMAX));
    if (max == min) {
        tsl.Teinte = TeinteIndefinie;
        return tsl;
    }
    const int32_t ecart = max - min;
    if (tsl.Luminance <= HLSMAX / 2)
        tsl.Saturation = uint16_t((ecart * HLSMAX + (max + min) / 2) / (max + min));
    else
        tsl.Saturation = uint16_t((ecart * HLSMAX + (2 * RGBMAX - max - min) / 2) / (2 * RGBMAX - max - min));
    const auto delta = [&](int32_t ACompo) { return ((max - ACompo) * (HLSMAX / 6) + ecart / 2) / ecart; };
    int32_t teinte;
    if (r == max)
        teinte = delta(b) - delta(g);
    else if (g == max)
        teinte = HLSMAX / 3 + delta(r) - delta(b);
    else
        teinte = 2 * HLSMAX / 3 + delta(g) - delta(r);
    if (teinte < 0) teinte += HLSMAX;
    if (teinte > HLSMAX) teinte -= HLSMAX;
    tsl.Teinte = uint16_t(teinte);
    return tsl;
}

TColor TslVersRgb(const TypeTSL& ATsl) {
    const int32_t l = ATsl.Luminance, s = ATsl.Saturation, t = ATsl.Teinte;
    if (s == 0) {
        const int32_t gris = l * RGBMAX / HLSMAX;
        return Rgb(gris, gris, gris);
    }
    const int32_t m2 =
        l <= HLSMAX / 2 ? (l * (HLSMAX + s) + HLSMAX / 2) / HLSMAX : l + s - (l * s + HLSMAX / 2) / HLSMAX;
    const int32_t m1 = 2 * l - m2;
    const auto composante = [&](int32_t ATeinte) {
        return (TeinteVersComposante(m1, m2, ATeinte) * RGBMAX + HLSMAX / 2) / HLSMAX;
    };
    return Rgb(composante(t + HLSMAX / 3), composante(t), composante(t - HLSMAX / 3));
}

TColor CouleurEclaircie(bool AActif, TColor ACouleur) {
    if (!AActif) return ACouleur;
    TypeTSL tsl = RgbVersTsl(ACouleur);
    tsl.Luminance = SurEchelle(HLSMAX / 2 + tsl.Luminance / 2);
    return TslVersRgb(tsl);
}

TColor CouleurModulee(bool AActif, TColor ACouleur, int32_t APourcentageLuminance,
                      int32_t APourcentageSaturation) {
    if (!AActif) return ACouleur;
    TypeTSL tsl = RgbVersTsl(ACouleur);
    tsl.Luminance = SurEchelle(int64_t(tsl.Luminance) * APourcentageLuminance / 100);
    tsl.Saturation = SurEchelle(int64_t(tsl.Saturation) * APourcentageSaturation / 100);
    return TslVersRgb(tsl);
}

TColor CouleurDistincte(TColor ACouleur, TColor AFond) {
    TypeTSL tsl = RgbVersTsl(ACouleur);
    if (RgbVersTsl(AFond).Luminance < 76)
        tsl.Luminance = 210;
    else
        tsl.Luminance = SurEchelle(int32_t(tsl.Luminance) - 30);
    return TslVersRgb(tsl);
}

TColor CouleurTexteLisible(TColor AFond) {
    const TypeTSL fond = RgbVersTsl(AFond);
    const bool sombre = fond.Luminance <= 90 || (fond.Luminance < 161 && fond.Teinte > 120);
    return sombre ? clWhite : clBlack;
}
