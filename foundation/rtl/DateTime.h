#pragma once
// Date-times as the system counts and stores them: days since 30 December 1899 in a double,
// the fraction being the time of day. Before that day the integer part is negative and the
// fraction still counts forward (-1.25 is 29 December 1899, 06:00).

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

// A type of its own (not a plain double) so that run-time type information, the value-type
// registries and the formatters tell a date-time from a real; it converts to and from
// double implicitly, so date arithmetic is written as plain arithmetic on days.
struct TDateTime {
    double Valeur = 0;

    constexpr TDateTime() = default;
    constexpr TDateTime(double AValeur) : Valeur(AValeur) {}
    constexpr operator double() const { return Valeur; }
    constexpr TDateTime& operator+=(double ADelta) {
        Valeur += ADelta;
        return *this;
    }
    constexpr TDateTime& operator-=(double ADelta) {
        Valeur -= ADelta;
        return *this;
    }
};
static_assert(sizeof(TDateTime) == 8);
using TDate = TDateTime;
using TTime = TDateTime;

constexpr double MSecsPerDay = 86400000.0;
constexpr int32_t DateDelta = 693594; // days from 1 January of year 1 to 30 December 1899

bool IsLeapYear(int AYear);
int DaysInAMonth(int AYear, int AMonth);

bool TryEncodeDate(int AYear, int AMonth, int ADay, TDateTime& ADate);
TDateTime EncodeDate(int AYear, int AMonth, int ADay); // EConvertError when invalid
bool TryEncodeTime(int AHour, int AMin, int ASec, int AMSec, TDateTime& ATime);
TDateTime EncodeTime(int AHour, int AMin, int ASec, int AMSec);
TDateTime EncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec);
void DecodeDate(TDateTime ADate, int& AYear, int& AMonth, int& ADay);
void DecodeTime(TDateTime ATime, int& AHour, int& AMin, int& ASec, int& AMSec);
void DecodeDateTime(TDateTime AValue, int& AYear, int& AMonth, int& ADay, int& AHour, int& AMin, int& ASec,
                    int& AMSec);

// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime ADate);
// 1 = Monday ... 7 = Sunday (ISO).
int DayOfTheWeek(TDateTime ADate);
TDateTime DateOf(TDateTime AValue);
TDateTime TimeOf(TDateTime AValue);
TDateTime IncDay(TDateTime AValue, int ANumberOfDays = 1);
TDateTime IncMonth(TDateTime AValue, int ANumberOfMonths = 1);

// The current local date and time, from the clock that tests can replace.
TDateTime Now();
TDateTime Date();
TDateTime Time();
using THorloge = TDateTime (*)();
// Replaces the clock that Now, Date and Time read; null restores the system clock.
void DefinirHorloge(THorloge AHorloge);

// Milliseconds since the Unix epoch <-> TDateTime, both in the same time zone.
TDateTime UnixMsToDateTime(int64_t AMs);
int64_t DateTimeToUnixMs(TDateTime AValue);

// Formats a date-time: d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss
// z zzz t tt am/pm a/p ampm c / : 'literal' "literal", with the process's format settings
// (French by default).
String FormatDateTime(StringView AFormat, TDateTime AValue);
String DateToStr(TDateTime AValue);
// Reads a date: two or three numbers separated by the date separator, in the order of the
// short date format, blanks allowed around them. Without a year, the current year; a year
// of one or two digits is taken within 50 years before or after the current year.
bool TryStrToDate(StringView AChaine, TDateTime& AValue);
TDateTime StrToDate(StringView AChaine); // EConvertError when the text is not a date
// The same for a date that cannot lie ahead (a birth): a year of one or two digits takes the
// century that puts the date at or before today ("03/04/75" is 1975, never 2075).
bool TryStrToDatePassee(StringView AChaine, TDateTime& AValue);
// Reads a time of day: hours and minutes, and seconds if given, separated by the time
// separator, digits only.
bool TryStrToTime(StringView AChaine, TDateTime& AValue);
TDateTime StrToTime(StringView AChaine); // EConvertError when the text is not a time of day
String TimeToStr(TDateTime AValue);
String DateTimeToStr(TDateTime AValue);

TLX_TYPEINFO(TDateTime, detail::Real<TDateTime>(u"TDateTime", ftDouble))
