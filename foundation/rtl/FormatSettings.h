#pragma once
// The process's format settings: separators, date and time formats, names of months and
// days. The system runs with the French settings below unless a caller changes them.

#include "foundation/rtl/String.h"

#include <array>

struct TFormatSettings {
    char16_t DecimalSeparator = u',';
    char16_t ThousandSeparator = u'\u00A0';
    char16_t DateSeparator = u'/';
    char16_t TimeSeparator = u':';
    String ShortDateFormat = u"dd/mm/yyyy";
    String LongDateFormat = u"dddd d mmmm yyyy";
    String ShortTimeFormat = u"hh:nn";
    String LongTimeFormat = u"hh:nn:ss";
    String TimeAMString = u"";
    String TimePMString = u"";
    String CurrencyString = u"€";
    uint8_t CurrencyFormat = 3;  // "1 €"
    uint8_t NegCurrFormat = 8;   // "-1 €"
    uint8_t CurrencyDecimals = 2;
    std::array<String, 12> ShortMonthNames{u"janv.", u"févr.", u"mars", u"avr.", u"mai", u"juin",
                                           u"juil.", u"août", u"sept.", u"oct.", u"nov.", u"déc."};
    std::array<String, 12> LongMonthNames{u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
                                          u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
    // Index 0 is Sunday: the index is DayOfWeek - 1.
    std::array<String, 7> ShortDayNames{u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};
    std::array<String, 7> LongDayNames{u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi"};
};

// The process-wide settings, read and changed on the main thread.
TFormatSettings& FormatSettings();
