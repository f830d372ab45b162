#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/HorlogeUtc.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr const char16_t* SDateEncodeError = u"Argument de date incorrect";
constexpr const char16_t* STimeEncodeError = u"Argument d'heure incorrect";
constexpr const char16_t* SInvalidDateTime = u"''%s'' n'est pas une date et heure valide";
constexpr const char16_t* SInvalidDate = u"'%s' n'est pas une date correcte";

constexpr int64_t MSecsPerDayInt = 86400000;
constexpr int64_t UnixDateDelta = 25569; // 1 January 1970

constexpr int DaysBeforeMonth[2][13] = {{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
                                        {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

// A date-time as whole days and milliseconds into the day, rounded to the millisecond first:
// every decoding goes through here so that date and time always agree (23:59:59.9996 is
// the next day at 00:00:00.000, never 24:00). Days count from 1 January of year 1 (day 1).
struct TTimeStamp {
    int64_t Date;
    int32_t Time;
};

TTimeStamp DateTimeToTimeStamp(TDateTime AValue) {
    const double ms = AValue * MSecsPerDay;
    if (!std::isfinite(ms) || std::fabs(ms) >= 9.0e18)
        throw EConvertError(Format(SInvalidDateTime, FloatToStr(AValue)));
    const int64_t total = std::llrint(ms); // half to even, the rounding stored values were computed with
    return {DateDelta + total / MSecsPerDayInt, int32_t((total < 0 ? -total : total) % MSecsPerDayInt)};
}

// Day `ADay` (an integral value) with the time of day `AFraction` (0 <= AFraction < 1):
// before 30 December 1899 the fraction is subtracted, since it counts forward from the day.
TDateTime Join(double ADay, double AFraction) {
    return ADay >= 0 ? ADay + AFraction : ADay - AFraction;
}

// The value's own day and fraction, unrounded: moving the day then changes nothing else, and
// gives the same bits as adding days to the value directly wherever that is right.
struct TSplit {
    double Day;
    double Fraction;
};

TSplit Split(TDateTime AValue) {
    const double day = std::trunc(AValue);
    return {day, std::fabs(AValue - day)};
}

// The offset from UTC of one second, under the time zone the C library has loaded (tzset
// changes its names and its standard offset): the local conversion costs more than the rest
// of a clock read, and a busy thread reads the clock many times within one second.
struct TDecalageSeconde {
    time_t Seconde = 0;
    const char* Noms[2] = {nullptr, nullptr};
    long Fuseau = 0;
    long Decalage = 0;
    bool Valide = false;
};

long DecalageLocal(time_t ASeconde) {
    thread_local TDecalageSeconde memoire;
    if (memoire.Valide && memoire.Seconde == ASeconde && memoire.Noms[0] == tzname[0] &&
        memoire.Noms[1] == tzname[1] && memoire.Fuseau == timezone)
        return memoire.Decalage;
    tm local{};
    localtime_r(&ASeconde, &local);
    // Read after the conversion, which loads the zone the first time.
    memoire = {ASeconde, {tzname[0], tzname[1]}, timezone, local.tm_gmtoff, true};
    return memoire.Decalage;
}

int64_t EnLocalMs(int64_t AUtcMs) {
    const time_t secs = time_t(AUtcMs >= 0 ? AUtcMs / 1000 : (AUtcMs - 999) / 1000);
    return AUtcMs + int64_t(DecalageLocal(secs)) * 1000;
}

int64_t HorlogeSystemeUtcMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TDateTime HorlogeSysteme() {
    return UnixMsToDateTime(EnLocalMs(HorlogeSystemeUtcMs()));
}

std::atomic<THorloge> GHorloge{nullptr};
std::atomic<THorloge> GHorlogeUtc{nullptr};

} // namespace

bool IsLeapYear(int AYear) {
    return AYear % 4 == 0 && (AYear % 100 != 0 || AYear % 400 == 0);
}

int DaysInAMonth(int AYear, int AMonth) {
    if (AMonth < 1 || AMonth > 12) throw EConvertError(SDateEncodeError);
    if (AMonth == 2) return IsLeapYear(AYear) ? 29 : 28;
    return AMonth == 4 || AMonth == 6 || AMonth == 9 || AMonth == 11 ? 30 : 31;
}

bool TryEncodeDate(int AYear, int AMonth, int ADay, TDateTime& ADate) {
    if (AYear < 1 || AYear > 9999 || AMonth < 1 || AMonth > 12 || ADay < 1 ||
        ADay > DaysInAMonth(AYear, AMonth))
        return false;
    const int64_t y = AYear - 1;
    const int64_t days =
        y * 365 + y / 4 - y / 100 + y / 400 + DaysBeforeMonth[IsLeapYear(AYear)][AMonth] + ADay - DateDelta;
    ADate = double(days);
    return true;
}

TDateTime EncodeDate(int AYear, int AMonth, int ADay) {
    TDateTime result;
    if (!TryEncodeDate(AYear, AMonth, ADay, result)) throw EConvertError(SDateEncodeError);
    return result;
}

bool TryEncodeTime(int AHour, int AMin, int ASec, int AMSec, TDateTime& ATime) {
    if (AHour < 0 || AHour > 23 || AMin < 0 || AMin > 59 || ASec < 0 || ASec > 59 || AMSec < 0 || AMSec > 999)
        return false;
    ATime = double(((int64_t(AHour) * 60 + AMin) * 60 + ASec) * 1000 + AMSec) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int AHour, int AMin, int ASec, int AMSec) {
    TDateTime result;
    if (!TryEncodeTime(AHour, AMin, ASec, AMSec, result)) throw EConvertError(STimeEncodeError);
    return result;
}

TDateTime EncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec) {
    return Join(EncodeDate(AYear, AMonth, ADay), EncodeTime(AHour, AMin, ASec, AMSec));
}

void DecodeDate(TDateTime ADate, int& AYear, int& AMonth, int& ADay) {
    int64_t t = DateTimeToTimeStamp(ADate).Date;
    if (t <= 0) { // before 1 January of year 1: no calendar date
        AYear = AMonth = ADay = 0;
        return;
    }
    constexpr int64_t D1 = 365, D4 = D1 * 4 + 1, D100 = D4 * 25 - 1, D400 = D100 * 4 + 1;
    --t;
    int64_t year = 1 + 400 * (t / D400);
    t %= D400;
    int64_t i = std::min<int64_t>(t / D100, 3); // the 400th year's extra day stays in its last century
    year += i * 100;
    t -= i * D100;
    year += 4 * (t / D4);
    t %= D4;
    i = std::min<int64_t>(t / D1, 3); // likewise the leap day in the fourth year
    year += i;
    t -= i * D1;
    AYear = int(year);
    int month = 1;
    while (t >= DaysInAMonth(AYear, month)) t -= DaysInAMonth(AYear, month++);
    AMonth = month;
    ADay = int(t) + 1;
}

void DecodeTime(TDateTime ATime, int& AHour, int& AMin, int& ASec, int& AMSec) {
    const int32_t ms = DateTimeToTimeStamp(ATime).Time;
    AHour = ms / 3600000;
    AMin = ms / 60000 % 60;
    ASec = ms / 1000 % 60;
    AMSec = ms % 1000;
}

void DecodeDateTime(TDateTime AValue, int& AYear, int& AMonth, int& ADay, int& AHour, int& AMin, int& ASec,
                    int& AMSec) {
    DecodeDate(AValue, AYear, AMonth, ADay);
    DecodeTime(AValue, AHour, AMin, ASec, AMSec);
}

int DayOfWeek(TDateTime ADate) {
    // Day 1 (1 January of year 1) was a Monday.
    return int((DateTimeToTimeStamp(ADate).Date % 7 + 7) % 7) + 1;
}

int DayOfTheWeek(TDateTime ADate) {
    return int(((DateTimeToTimeStamp(ADate).Date - 1) % 7 + 7) % 7) + 1;
}

TDateTime DateOf(TDateTime AValue) {
    return double(DateTimeToTimeStamp(AValue).Date - DateDelta);
}

TDateTime TimeOf(TDateTime AValue) {
    return double(DateTimeToTimeStamp(AValue).Time) / MSecsPerDay;
}

// The day moves and the time of day stays, also across 30 December 1899 where adding days to
// the raw value would turn the time around.
TDateTime IncDay(TDateTime AValue, int ANumberOfDays) {
    const TSplit s = Split(AValue);
    return Join(s.Day + ANumberOfDays, s.Fraction);
}

TDateTime IncMonth(TDateTime AValue, int ANumberOfMonths) {
    const TSplit s = Split(AValue);
    int year, month, day;
    DecodeDate(s.Day, year, month, day);
    const int64_t months = int64_t(year) * 12 + (month - 1) + ANumberOfMonths;
    const int64_t newYear = months >= 0 ? months / 12 : (months - 11) / 12;
    if (newYear < 1 || newYear > 9999) throw EConvertError(SDateEncodeError);
    year = int(newYear);
    month = int(months - newYear * 12) + 1;
    day = std::min(day, DaysInAMonth(year, month));
    return Join(EncodeDate(year, month, day), s.Fraction);
}

TDateTime Now() {
    if (const THorloge horloge = GHorloge.load()) return horloge();
    if (const THorloge utc = GHorlogeUtc.load()) return UnixMsToDateTime(EnLocalMs(DateTimeToUnixMs(utc())));
    return HorlogeSysteme();
}

TDateTime NowUtc() {
    if (const THorloge utc = GHorlogeUtc.load()) return utc();
    if (const THorloge horloge = GHorloge.load()) return LocalEnUtc(horloge());
    return UnixMsToDateTime(HorlogeSystemeUtcMs());
}

void DefinirHorlogeUtc(THorloge AHorloge) {
    GHorlogeUtc.store(AHorloge);
}

TDateTime LocalEnUtc(TDateTime ALocal) {
    return UnixMsToDateTime(platform::LocalToUtcMs(DateTimeToUnixMs(ALocal)));
}

TDateTime Date() {
    return DateOf(Now());
}

TDateTime Time() {
    return TimeOf(Now());
}

void DefinirHorloge(THorloge AHorloge) {
    GHorloge.store(AHorloge);
}

TDateTime UnixMsToDateTime(int64_t AMs) {
    int64_t days = AMs / MSecsPerDayInt;
    int64_t ms = AMs % MSecsPerDayInt;
    if (ms < 0) {
        --days;
        ms += MSecsPerDayInt;
    }
    return Join(double(days + UnixDateDelta), double(ms) / MSecsPerDay);
}

int64_t DateTimeToUnixMs(TDateTime AValue) {
    const TTimeStamp ts = DateTimeToTimeStamp(AValue);
    return (ts.Date - DateDelta - UnixDateDelta) * MSecsPerDayInt + ts.Time;
}

namespace {

char16_t AsciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

bool StartsWithText(StringView s, StringView prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (AsciiUpper(s[i]) != AsciiUpper(prefix[i])) return false;
    return true;
}

// Formats a date-time: reads the format once, left to right. Formats taken from the settings
// (ddddd, dddddd, t, tt, c) are expanded one level deep only, so a setting that names itself
// cannot loop.
class TDateTimeFormatter {
public:
    TDateTimeFormatter(const TFormatSettings& ASettings, TDateTime AValue)
        : FSettings(ASettings), FDayOfWeek(DayOfWeek(AValue)) {
        DecodeDateTime(AValue, FYear, FMonth, FDay, FHour, FMin, FSec, FMSec);
    }

    void Append(StringView AFormat) {
        if (FLevel >= 2) return;
        ++FLevel;
        AppendLevel(AFormat);
        --FLevel;
    }

    String Result;

private:
    void AppendLevel(StringView f);
    void AppendNumber(int AValue, size_t ADigits) {
        String digits = IntToStr(AValue);
        if (digits.size() < ADigits) Result.append(ADigits - digits.size(), u'0');
        Result += digits;
    }
    void AppendMonthName(const std::array<String, 12>& ANames) {
        if (FMonth >= 1 && FMonth <= 12) Result += ANames[size_t(FMonth - 1)];
    }
    bool TimeIsZero() const { return FHour == 0 && FMin == 0 && FSec == 0 && FMSec == 0; }
    static bool IsAmPm(StringView s) {
        return StartsWithText(s, u"am/pm") || StartsWithText(s, u"a/p") || StartsWithText(s, u"ampm");
    }
    // After an h or hh: the hour is on the 12-hour clock when an am/pm, a/p or ampm follows
    // before the next hour specifier, outside quotes.
    static bool AmPmFollows(StringView s) {
        bool quoted = false;
        for (size_t i = 0; i < s.size(); ++i) {
            const char16_t c = s[i];
            if ((c == u'a' || c == u'A') && !quoted) return IsAmPm(s.substr(i));
            if (c == u'h' || c == u'H') return false;
            if (c == u'\'' || c == u'"') quoted = !quoted;
        }
        return false;
    }

    const TFormatSettings& FSettings;
    int FYear, FMonth, FDay, FHour, FMin, FSec, FMSec;
    int FDayOfWeek;
    int FLevel = 0;
};

void TDateTimeFormatter::AppendLevel(StringView f) {
    char16_t lastToken = u' ';
    bool twelveHour = false;
    size_t i = 0;
    while (i < f.size()) {
        const char16_t starter = f[i++];
        char16_t token = AsciiUpper(starter);
        if (token >= u'A' && token <= u'Z') {
            if (token == u'M' && lastToken == u'H') token = u'N'; // hh:mm is hours and minutes
            lastToken = token;
        }
        // Length of the run of `starter` that begins at the character just read.
        auto count = [&] {
            size_t n = 1;
            for (; i < f.size() && f[i] == starter; ++i) ++n;
            return n;
        };
        switch (token) {
        case u'Y': {
            const size_t n = count();
            if (n <= 2)
                AppendNumber(FYear % 100, 2);
            else
                AppendNumber(FYear, 4);
            break;
        }
        case u'M': {
            const size_t n = count();
            if (n <= 2)
                AppendNumber(FMonth, n);
            else
                AppendMonthName(n == 3 ? FSettings.ShortMonthNames : FSettings.LongMonthNames);
            break;
        }
        case u'D': {
            const size_t n = count();
            if (n <= 2)
                AppendNumber(FDay, n);
            else if (n == 3)
                Result += FSettings.ShortDayNames[size_t(FDayOfWeek - 1)];
            else if (n == 4)
                Result += FSettings.LongDayNames[size_t(FDayOfWeek - 1)];
            else
                Append(n == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat);
            break;
        }
        case u'H': {
            const size_t n = count();
            if (AmPmFollows(f.substr(i))) twelveHour = true;
            int hour = FHour;
            if (twelveHour) hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
            AppendNumber(hour, std::min<size_t>(n, 2));
            break;
        }
        case u'N':
            AppendNumber(FMin, std::min<size_t>(count(), 2));
            break;
        case u'S':
            AppendNumber(FSec, std::min<size_t>(count(), 2));
            break;
        case u'Z':
            AppendNumber(FMSec, std::min<size_t>(count(), 3));
            break;
        case u'T':
            Append(count() == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat);
            break;
        case u'C':
            count();
            Append(FSettings.ShortDateFormat);
            if (!TimeIsZero()) {
                Result += u' ';
                Append(FSettings.LongTimeFormat);
            }
            break;
        case u'A': {
            // am/pm and a/p are written in the case the format gives them.
            const StringView rest = f.substr(i - 1);
            const bool pm = FHour >= 12;
            if (StartsWithText(rest, u"am/pm")) {
                Result += rest.substr(pm ? 3 : 0, 2);
                i += 4;
            } else if (StartsWithText(rest, u"a/p")) {
                Result += rest.substr(pm ? 2 : 0, 1);
                i += 2;
            } else if (StartsWithText(rest, u"ampm")) {
                Result += pm ? FSettings.TimePMString : FSettings.TimeAMString;
                i += 3;
            } else {
                Result += starter;
                break;
            }
            twelveHour = true;
            break;
        }
        case u'/':
            if (FSettings.DateSeparator != 0) Result += FSettings.DateSeparator;
            break;
        case u':':
            if (FSettings.TimeSeparator != 0) Result += FSettings.TimeSeparator;
            break;
        case u'\'':
        case u'"': {
            const size_t end = std::min(f.find(starter, i), f.size());
            Result += f.substr(i, end - i);
            i = std::min(end + 1, f.size());
            break;
        }
        default:
            Result += starter;
        }
    }
}

} // namespace

String FormatDateTime(StringView AFormat, TDateTime AValue) {
    TDateTimeFormatter formatter(FormatSettings(), AValue);
    formatter.Append(AFormat.empty() ? StringView(u"c") : AFormat);
    return std::move(formatter.Result);
}

String DateToStr(TDateTime AValue) {
    return FormatDateTime(FormatSettings().ShortDateFormat, AValue);
}

String TimeToStr(TDateTime AValue) {
    return FormatDateTime(FormatSettings().LongTimeFormat, AValue);
}

String DateTimeToStr(TDateTime AValue) {
    return FormatDateTime(u"c", AValue);
}

namespace {

// Reads a date left to right, in one pass.
class TLecteurDate {
public:
    TLecteurDate(StringView AChaine, bool APassee) : FTexte(AChaine), FPassee(APassee) {}

    bool Lire(TDateTime& AValue);

private:
    void SauterBlancs() {
        while (FPos < FTexte.size() && FTexte[FPos] == u' ') ++FPos;
    }
    bool LireCaractere(char16_t ACaractere) {
        SauterBlancs();
        if (FPos >= FTexte.size() || FTexte[FPos] != ACaractere) return false;
        ++FPos;
        return true;
    }
    // At most four digits: reading stops once the number reaches 1000.
    bool LireNombre(int& ANombre, size_t& AChiffres) {
        SauterBlancs();
        ANombre = 0;
        AChiffres = 0;
        while (FPos < FTexte.size() && FTexte[FPos] >= u'0' && FTexte[FPos] <= u'9' && ANombre < 1000) {
            ANombre = ANombre * 10 + (FTexte[FPos++] - u'0');
            ++AChiffres;
        }
        return AChiffres > 0;
    }

    StringView FTexte;
    size_t FPos = 0;
    bool FPassee; // a year of one or two digits puts the date at or before today
};

enum class TOrdreDate { JMA, MJA, AMJ };

// The order of day, month and year of the short date format: its first d, m or y decides.
TOrdreDate OrdreDate(StringView AFormat) {
    for (char16_t c : AFormat) {
        switch (AsciiUpper(c)) {
        case u'Y':
            return TOrdreDate::AMJ;
        case u'M':
            return TOrdreDate::MJA;
        case u'D':
            return TOrdreDate::JMA;
        default:
            break;
        }
    }
    return TOrdreDate::MJA;
}

bool TLecteurDate::Lire(TDateTime& AValue) {
    const TFormatSettings& settings = FormatSettings();
    const TOrdreDate ordre = OrdreDate(settings.ShortDateFormat);
    int n1, n2, n3, annee, mois, jour;
    size_t l1, l2, l3;
    if (!LireNombre(n1, l1) || !LireCaractere(settings.DateSeparator) || !LireNombre(n2, l2)) return false;
    int anneeCourante, moisCourant, jourCourant;
    DecodeDate(::Date(), anneeCourante, moisCourant, jourCourant);
    if (LireCaractere(settings.DateSeparator)) {
        if (!LireNombre(n3, l3)) return false;
        size_t chiffresAnnee;
        switch (ordre) {
        case TOrdreDate::MJA:
            annee = n3, chiffresAnnee = l3, mois = n1, jour = n2;
            break;
        case TOrdreDate::JMA:
            annee = n3, chiffresAnnee = l3, mois = n2, jour = n1;
            break;
        default:
            annee = n1, chiffresAnnee = l1, mois = n2, jour = n3;
        }
        if (chiffresAnnee <= 2 && FPassee) {
            // The century of today, or the one before when that would put the date ahead.
            annee += anneeCourante / 100 * 100;
            if (annee > anneeCourante || (annee == anneeCourante && (mois > moisCourant ||
                                                                     (mois == moisCourant && jour > jourCourant))))
                annee -= 100;
        } else if (chiffresAnnee <= 2) {
            constexpr int FenetreSiecle = 50;
            const int baseSiecle = anneeCourante - FenetreSiecle;
            annee += baseSiecle / 100 * 100;
            if (annee < baseSiecle) annee += 100;
        }
    } else {
        annee = anneeCourante;
        jour = ordre == TOrdreDate::MJA ? n2 : n1;
        mois = ordre == TOrdreDate::MJA ? n1 : n2;
    }
    LireCaractere(u'.');
    SauterBlancs();
    return FPos == FTexte.size() && TryEncodeDate(annee, mois, jour, AValue);
}

} // namespace

bool TryStrToDate(StringView AChaine, TDateTime& AValue) {
    return TLecteurDate(AChaine, false).Lire(AValue);
}

bool TryStrToDatePassee(StringView AChaine, TDateTime& AValue) {
    return TLecteurDate(AChaine, true).Lire(AValue);
}

TDateTime StrToDate(StringView AChaine) {
    TDateTime valeur;
    if (!TryStrToDate(AChaine, valeur)) throw EConvertError(Format(SInvalidDate, AChaine));
    return valeur;
}

bool TryStrToTime(StringView AChaine, TDateTime& AValue) {
    const char16_t separateur = FormatSettings().TimeSeparator;
    int champs[3] = {0, 0, 0};
    size_t nombre = 0, pos = 0;
    while (true) {
        if (nombre == 3) return false;
        size_t chiffres = 0;
        int valeur = 0;
        while (pos < AChaine.size() && AChaine[pos] >= u'0' && AChaine[pos] <= u'9' && valeur < 1000) {
            valeur = valeur * 10 + (AChaine[pos++] - u'0');
            ++chiffres;
        }
        if (chiffres == 0) return false;
        champs[nombre++] = valeur;
        if (pos == AChaine.size()) break;
        if (AChaine[pos++] != separateur) return false;
    }
    return nombre >= 2 && TryEncodeTime(champs[0], champs[1], champs[2], 0, AValue);
}

TDateTime StrToTime(StringView AChaine) {
    TDateTime valeur;
    if (!TryStrToTime(AChaine, valeur)) throw EConvertError(Format(SInvalidDateTime, AChaine));
    return valeur;
}
