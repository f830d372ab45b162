#pragma once
// Times of day and lengths in the two notations of the product: hours and minutes (2h05)
// and hours and hundredths of an hour (2,08 with the locale's decimal separator). Hundredths
// are hundredths of an hour; a whole number of minutes shows as the nearest hundredth, halves
// up, and reads back exactly (1, 2, 3 minutes are 2, 3, 5 hundredths), as for durations.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <cstdint>

// The unit texts of the time notation (also those of the duration formatters).
inline constexpr const char16_t* CCaractereHeures = u"h";
inline constexpr const char16_t* CUniteMinutes = u"mn";
inline constexpr const char16_t* CCaractereSecondes = u"s";
// The decimal character of the hundredths notation: the locale's decimal separator when the
// time unit is first used.
char16_t CaractereDecimalHeures();

enum TypeFormatHeure : uint8_t { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };
TLX_ENUM(TypeFormatHeure, FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures)

class TCustomTime {
public:
    TCustomTime() = delete;
    using TypeFormatHeure = ::TypeFormatHeure;

    // sign x (|m| div 60 x 100 + (|m| mod 60 x 100 + 30) div 60)
    static int32_t MinuteToCentihour(int32_t AMinutes);
    // sign x (|c| div 100 x 60 + (|c| mod 100 x 60 + 50) div 100)
    static int32_t CentihourToMinute(int32_t ACentihours);
    static double MinuteToHour(int32_t AMinutes);
    // The time of day h:m; any hour above 23 gives 1.0 (the end of the day). Minutes outside
    // 0..59 raise EConvertError.
    static TDateTime EncoderHeures(int32_t AHeures, int32_t AMinutes);
    static TDateTime MinutesEnDateTime(int32_t AMinutes);
    // Hours x 60 + minutes of the time part (seconds dropped).
    static int32_t DateTimeEnMinutes(TDateTime ADateTime);
    // "." when the hours character is "h", else "h".
    static char16_t SeparateurHeureEtranger();

    // 125 gives "2h05", -5 gives "-0h05".
    static String MinuteToString(int32_t AMinutes);
    // 150 gives "1,50" ("1,5" minimised), 100 "1,00" ("1"), 105 "1,05".
    static String CentihourToString(int32_t ACentihours, bool Minimiser);
    // A value in hundredths, written in hundredths or in minutes.
    static String HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const String& CarSepar);
    static String DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme);

    // "1h30" gives 90, "-1h30" -90, "h30" 30, "90" 90, "1.30" 90, "1h75" 135 (the extra
    // minutes carried once). A part that is not an integer raises EConvertError.
    static int32_t StringToMinute(const String& AChaine);
    // With the decimal character: "1,5" gives 105, "1,50" 150.
    static int32_t StringToCentihour(const String& AChaine);
};
