#pragma once
// Colours as web pages write them ("#RRGGBB") and a few derivations in hue, luminance and
// saturation, with which cells of any colour get a text that stays readable.
//
// A system colour (negative TColor) is first resolved to its RGB value. Derived colours go
// through RgbVersTsl, the change, then TslVersRgb.

#include "foundation/rtl/String.h"
#include "foundation/text/TypesAffichage.h"

#include <cstdint>

// Each on the scale 0..240.
struct TypeTSL {
    uint16_t Teinte;
    uint16_t Luminance;
    uint16_t Saturation;
};

// Every "#" removed, the first six characters read as RRGGBB: 0x00BBGGRR. A text that is
// not hexadecimal raises EConvertError.
TColor CouleurHtmlVersTColor(StringView ATexte);
// "#RRGGBB" in upper case; a negative colour is written as 0xF0F0F0.
String TColorVersCouleurHtml(TColor ACouleur);

// The integer conversion of the classic HLS algorithm (HLSMAX 240, RGBMAX 255). A grey
// has hue 160 and saturation 0.
TypeTSL RgbVersTsl(TColor ACouleur);
TColor TslVersRgb(const TypeTSL& ATsl);

// Luminance 120 + luminance div 2, when AActif; else the colour unchanged.
TColor CouleurEclaircie(bool AActif, TColor ACouleur);
// Luminance and saturation scaled by the percentages, when AActif; else unchanged.
TColor CouleurModulee(bool AActif, TColor ACouleur, int32_t APourcentageLuminance,
                      int32_t APourcentageSaturation);
// On a dark background (luminance below 76) the colour with luminance 210; else 30 darker.
TColor CouleurDistincte(TColor ACouleur, TColor AFond);
// White on dark backgrounds (luminance at most 90, or below 161 with a hue above 120),
// black on the others.
TColor CouleurTexteLisible(TColor AFond);
