#include "foundation/graphics/UtilitairesCouleur.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// To the nearest whole number, halves to the even neighbour (the default rounding mode).
double Proche(float AValeur) { return std::nearbyint(AValeur); }
uint8_t Canal(float AComposante) { return uint8_t(std::clamp(std::nearbyint(AComposante * 255.0f), 0.0f, 255.0f)); }

// Hue, saturation and the largest and smallest channels of a colour, shared by HSL and HSV.
struct TypeTeinte {
    float Max, Min, Teinte;
};

TypeTeinte CalculerTeinte(TColor AColor) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(AColor);
    const float r = c.Rouge / 255.0f, g = c.Vert / 255.0f, b = c.Bleu / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const float delta = mx - mn;
    float h = 0;
    if (delta != 0) {
        const float dR = ((mx - r) / 6 + delta / 2) / delta;
        const float dG = ((mx - g) / 6 + delta / 2) / delta;
        const float dB = ((mx - b) / 6 + delta / 2) / delta;
        if (r == mx)
            h = dB - dG;
        else if (g == mx)
            h = 1.0f / 3 + dR - dB;
        else
            h = 2.0f / 3 + dG - dR;
        if (h < 0) h += 1;
        if (h > 1) h -= 1;
    }
    return {mx, mn, h};
}

float ComposanteHSL(float p, float q, float t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (6 * t < 1) return p + (q - p) * 6 * t;
    if (2 * t < 1) return q;
    if (3 * t < 2) return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
}

} // namespace

TypeCouleurRGB TUtilitairesCouleur::GetRGB(int32_t ACol) {
    const uint32_t c = uint32_t(ACol);
    return {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0};
}

int32_t TUtilitairesCouleur::SetRGB(uint8_t AR, uint8_t AG, uint8_t AB) { return AR + AG * 256 + AB * 65536; }

int32_t TUtilitairesCouleur::SetRGB(TypeCouleurRGB ARGB) { return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu); }

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance) {
    const TypeTeinte t = CalculerTeinte(AColor);
    const float delta = t.Max - t.Min, l = (t.Max + t.Min) / 2;
    float s = 0;
    if (delta != 0) s = l < 0.5f ? delta / (t.Max + t.Min) : delta / (2 - t.Max - t.Min);
    ATeinte = Proche(t.Teinte * 360);
    ASaturation = Proche(s * 100);
    ALuminance = Proche(l * 100);
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue) {
    const TypeTeinte t = CalculerTeinte(AColor);
    const float delta = t.Max - t.Min;
    const float s = delta != 0 ? delta / t.Max : 0;
    ATeinte = Proche(t.Teinte * 360);
    ASaturation = Proche(s * 100);
    AValue = Proche(t.Max * 100);
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
    const float h = float(ATeinte) / 360, s = float(ASaturation) / 100, l = float(ALuminance) / 100;
    float r = l, g = l, b = l;
    if (s != 0) {
        const float q = l < 0.5f ? l * (1 + s) : (l + s) - s * l;
        const float p = 2 * l - q;
        r = ComposanteHSL(p, q, h + 1.0f / 3);
        g = ComposanteHSL(p, q, h);
        b = ComposanteHSL(p, q, h - 1.0f / 3);
    }
    return SetRGB(Canal(r), Canal(g), Canal(b));
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
    const float s = float(ASaturation) / 100, v = float(AValue) / 100;
    float r = v, g = v, b = v;
    if (s != 0) {
        const float x = (float(ATeinte) / 360) * 6;
        const int i = int(std::floor(x));
        const float f = x - float(i);
        const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
        }
    }
    return SetRGB(Canal(r), Canal(g), Canal(b));
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TypeCouleurRGB ARGB) {
    return ARGB.Rouge == ARGB.Bleu && ARGB.Rouge == ARGB.Vert;
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TColor AColor) { return EstUnNiveauDeGris(GetRGB(AColor)); }

bool TUtilitairesCouleur::CouleursIdentique(TypeCouleurRGB AC1, TypeCouleurRGB AC2) {
    return AC1.Rouge == AC2.Rouge && AC1.Vert == AC2.Vert && AC1.Bleu == AC2.Bleu;
}

TColor TUtilitairesCouleur::CouleurDominante(const TImagePixels& AImage) {
    std::unordered_map<int32_t, uint32_t> comptes;
    TColor dominante = 0;
    uint32_t maximum = 0;
    const int64_t n = int64_t(AImage.Largeur) * AImage.Hauteur;
    for (int64_t i = 0; i < n; ++i) {
        const TColor c = SetRGB(AImage.Pixels[i]);
        const uint32_t compte = ++comptes[c];
        if (compte > maximum) {
            maximum = compte;
            dominante = c;
        }
    }
    return dominante;
}
