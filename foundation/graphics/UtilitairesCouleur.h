#pragma once
// Colour arithmetic of the control library: colour references and the 32-bit pixel record,
// conversions to and from HSL and HSV, grey and equality tests, the dominant colour of a
// picture. Window-free: a picture is a plain buffer of pixels.
//
// A colour reference (TColor) holds red in the low byte, then green, then blue; negative values
// (system colours) are never converted here. Hue is in degrees (0 to 360), saturation,
// luminance and value in percent (0 to 100); every conversion keeps its intermediate values in
// single precision and rounds its outputs to the nearest whole number, halves to even.

#include "foundation/text/TypesAffichage.h"

#include <cstdint>

// One pixel of a 32-bit picture as it lies in memory (blue first): a pixel read from a row of
// a 32-bit image is a TypeCouleurRGB without conversion.
struct TypeCouleurRGB {
    uint8_t Bleu = 0;
    uint8_t Vert = 0;
    uint8_t Rouge = 0;
    uint8_t Reserved = 0;
};
static_assert(sizeof(TypeCouleurRGB) == 4);

// A picture of Largeur x Hauteur pixels stored row after row without gaps (not owned).
struct TImagePixels {
    TypeCouleurRGB* Pixels = nullptr;
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
};

class TUtilitairesCouleur {
public:
    TUtilitairesCouleur() = delete;

    static TypeCouleurRGB GetRGB(int32_t ACol);
    static int32_t SetRGB(uint8_t AR, uint8_t AG, uint8_t AB);
    // Reserved is ignored.
    static int32_t SetRGB(TypeCouleurRGB ARGB);

    static void RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance);
    static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
    static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue);
    // A hue of 360 falls in the last sector (red 255, blue from the saturation: magenta for
    // full saturation), as no range is checked.
    static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);

    static bool EstUnNiveauDeGris(TypeCouleurRGB ARGB);
    static bool EstUnNiveauDeGris(TColor AColor);
    // The three colour bytes are equal (Reserved ignored).
    static bool CouleursIdentique(TypeCouleurRGB AC1, TypeCouleurRGB AC2);

    // The colour met most often, in storage order; on a tie the one that reached the count
    // first. Black (0) for an empty picture.
    static TColor CouleurDominante(const TImagePixels& AImage);
};
