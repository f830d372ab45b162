#pragma once
// Simple values to text and back, in the forms of the system's settings texts, and the
// field decoder that reads a text of fields joined by a separator:
//
//     String reste = u"12;vrai;nom";
//     int32_t n;  bool b;  String nom;
//     TMethodesConversionChaine::DecodeInteger(reste, u";", n);      // n = 12, reste = "vrai;nom"
//
// A field cannot contain its separator: there is no escaping.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"
#include "foundation/text/TypesAffichage.h"

#include <cstdint>
#include <vector>

// A bit field, one flag per byte (zero or not).
using TypeChampsDeBits = std::vector<uint8_t>;

class TMethodesConversionChaine {
public:
    TMethodesConversionChaine() = delete;

    // "vrai" / "faux".
    static String StrBoolean(bool AValeur);
    static String BooleanToString(bool AValeur);
    // "1", and "TRUE" or "VRAI" in any letter case.
    static bool StringToBoolean(StringView ATexte);

    // Decimal, "0" put in front up to ALongueur characters.
    static String StrCardinal(uint32_t AValeur, int32_t ALongueur);
    static String CardinalToString(uint32_t AValeur, int32_t ALongueur);
    // 0 when the text is not a number from 0 to 4294967295.
    static uint32_t StringToCardinal(StringView ATexte);

    // "dd/mm/yyyy" (each part at least two digits), then " hh:nn:ss" when AAvecHeure and the
    // time of day is not midnight.
    static String TDateTimeToString(bool AAvecHeure, TDateTime ADate);
    // Day, month and year separated by "/" or "." (or the user's date separator), then,
    // after a blank and with AAvecHeure, hours, minutes and seconds separated by ":"; a
    // missing or bad part counts 0. An impossible date or time (an empty text among them)
    // raises EConvertError.
    static TDateTime StringToTDateTime(StringView ATexte, bool AAvecHeure);

    // 52 characters, the i-th "1" when week i belongs to the domain, else "0".
    static String TypeDomaineToString(const TypeDomaine& ASemaines);
    // Week i for each "1" at position i (1 to 52).
    static TypeDomaine StringToTypeDomaine(StringView ATexte);

    // "1" for each non-zero byte, "0" for each zero.
    static String TypeChampsDeBitsToString(const TypeChampsDeBits& AChamps);

    // "taLeftJustify", "taRightJustify", "taCenter"; any other text reads as left.
    static TAlignment StringToTAlignment(StringView ATexte);
    static String TAlignmentToString(TAlignment AAlignement);
    // Each style whose name the text contains, anywhere ("fsItalic,fsBold").
    static TFontStyles StringToTFontStyles(StringView ATexte);
    // The names of the styles present run together, in the order of the type ("fsBoldfsItalic").
    static String TFontStylesToString(const TFontStyles& AStyles);
    // "#RRGGBB" <-> 0x00BBGGRR, as Couleurs.h.
    static TColor StringToTColor(StringView ATexte);
    static String TColorToString(TColor ACouleur);

    // The field before the first occurrence of ASeparateur, which is removed from ATexte
    // with the field; without one, the whole text, which becomes empty. An empty separator
    // gives the whole text and leaves it as it is.
    static String DecodeTexte(String& ATexte, StringView ASeparateur);
    // DecodeTexte; always True.
    static bool DecodeString(String& ATexte, StringView ASeparateur, String& AChamp);
    // The field as a 32-bit integer; False, AValeur unchanged, when it is not one.
    static bool DecodeInteger(String& ATexte, StringView ASeparateur, int32_t& AValeur);
    // The same, also False for a negative number.
    static bool DecodeCardinal(String& ATexte, StringView ASeparateur, uint32_t& AValeur);
    // "1" or "true", "0" or "false" (any case); False, AValeur unchanged, for another field.
    static bool DecodeBoolean(String& ATexte, StringView ASeparateur, bool& AValeur);
};
