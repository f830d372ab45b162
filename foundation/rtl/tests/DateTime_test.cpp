#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

struct TDecompose {
    int a, m, j, h, n, s, z;
    bool operator==(const TDecompose&) const = default;
};

TDecompose Decoder(TDateTime v) {
    TDecompose d{};
    DecodeDateTime(v, d.a, d.m, d.j, d.h, d.n, d.s, d.z);
    return d;
}

std::string Texte(const TDecompose& d) {
    return std::to_string(d.a) + "-" + std::to_string(d.m) + "-" + std::to_string(d.j) + " " +
           std::to_string(d.h) + ":" + std::to_string(d.n) + ":" + std::to_string(d.s) + "." +
           std::to_string(d.z);
}

TEST(DateTime, EncodeAndDecodeAroundTheOrigin) {
    struct Cas {
        TDecompose date;
        TDateTime valeur;
    } cas[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0.0},
        {{1899, 12, 29, 6, 0, 0, 0}, -1.25}, // the fraction counts forward from the day
        {{1899, 12, 31, 18, 0, 0, 0}, 1.75},
        {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
        {{2000, 2, 29, 12, 0, 0, 0}, 36585.5},
        {{2026, 3, 5, 0, 0, 0, 0}, 46086.0},
        {{1850, 7, 14, 0, 0, 0, 0}, -18066.0},
        {{1, 1, 1, 0, 0, 0, 0}, -693593.0},
        {{9999, 12, 31, 0, 0, 0, 0}, 2958465.0},
    };
    for (const auto& c : cas) {
        const TDecompose& d = c.date;
        SCOPED_TRACE(Texte(d));
        EXPECT_EQ(EncodeDateTime(d.a, d.m, d.j, d.h, d.n, d.s, d.z), c.valeur);
        EXPECT_EQ(Decoder(c.valeur), d);
    }
    EXPECT_EQ(Decoder(EncodeDateTime(2026, 3, 5, 23, 59, 59, 999)),
              (TDecompose{2026, 3, 5, 23, 59, 59, 999}));
}

TEST(DateTime, InvalidArgumentsRaiseConvertError) {
    struct CasDate {
        int a, m, j;
    } dates[] = {{1900, 2, 29}, {2023, 2, 29}, {2026, 4, 31}, {2026, 13, 1}, {2026, 0, 1},
                 {2026, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {2026, -1, 1}};
    for (const auto& d : dates) {
        SCOPED_TRACE(std::to_string(d.a) + "-" + std::to_string(d.m) + "-" + std::to_string(d.j));
        TDateTime v;
        EXPECT_FALSE(TryEncodeDate(d.a, d.m, d.j, v));
        try {
            EncodeDate(d.a, d.m, d.j);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"Argument de date incorrect");
        }
    }
    struct CasHeure {
        int h, n, s, z;
    } heures[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}, {0, 0, 0, -1}};
    for (const auto& h : heures) {
        TDateTime v;
        EXPECT_FALSE(TryEncodeTime(h.h, h.n, h.s, h.z, v));
        try {
            EncodeTime(h.h, h.n, h.s, h.z);
            ADD_FAILURE() << "no exception for " << h.h << ":" << h.n << ":" << h.s << "." << h.z;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"Argument d'heure incorrect");
        }
    }
    EXPECT_THROW(EncodeDateTime(1900, 2, 29, 0, 0, 0, 0), EConvertError);
    EXPECT_THROW(Decoder(0.0 / 0.0), EConvertError);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2026));
    EXPECT_EQ(DaysInAMonth(2000, 2), 29);
    EXPECT_EQ(DaysInAMonth(1900, 2), 28);
    EXPECT_EQ(DaysInAMonth(2026, 4), 30);
    EXPECT_EQ(DaysInAMonth(2026, 12), 31);
}

TEST(DateTime, DecodingRoundsToTheMillisecond) {
    const TDateTime jour = EncodeDate(2026, 3, 5);
    struct Cas {
        double ms;
        TDecompose attendu;
    } cas[] = {
        {0.4, {2026, 3, 5, 0, 0, 0, 0}},
        {0.6, {2026, 3, 5, 0, 0, 0, 1}},
        {43200000.0 - 0.3, {2026, 3, 5, 12, 0, 0, 0}},
        {MSecsPerDay - 0.4, {2026, 3, 6, 0, 0, 0, 0}}, // never 24:00, the next day
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(Decoder(jour + c.ms / MSecsPerDay), c.attendu);
    }
    // Before the origin the rounding takes the same path.
    EXPECT_EQ(Decoder(-1.0 - (MSecsPerDay - 0.4) / MSecsPerDay), (TDecompose{1899, 12, 28, 0, 0, 0, 0}));
}

TEST(DateTime, DaysOfTheWeek) {
    struct Cas {
        TDateTime date;
        int dimancheUn, lundiUn;
    } cas[] = {
        {EncodeDate(2026, 3, 5), 5, 4},         // Thursday
        {EncodeDate(2026, 3, 8), 1, 7},         // Sunday
        {EncodeDate(2026, 3, 9), 2, 1},         // Monday
        {0.0, 7, 6},                            // 30 December 1899, a Saturday
        {-1.25, 6, 5},                          // Friday 29 December 1899, 06:00
        {EncodeDate(1850, 7, 14) - 0.75, 1, 7}, // Sunday, 18:00
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(DayOfWeek(c.date), c.dimancheUn);
        EXPECT_EQ(DayOfTheWeek(c.date), c.lundiUn);
    }
}

TEST(DateTime, DateOfTimeOfIncDay) {
    EXPECT_EQ(DateOf(-1.25), -1.0);
    EXPECT_EQ(TimeOf(-1.25), 0.25);
    EXPECT_EQ(DateOf(EncodeDateTime(2026, 3, 5, 7, 8, 9, 10)), EncodeDate(2026, 3, 5));
    EXPECT_EQ(TimeOf(EncodeDateTime(2026, 3, 5, 7, 8, 9, 10)), EncodeTime(7, 8, 9, 10));
    EXPECT_EQ(DateOf(EncodeDate(2026, 3, 5) - 0.1 / MSecsPerDay), EncodeDate(2026, 3, 5));

    // Across 30 December 1899 the time of day stays.
    EXPECT_EQ(IncDay(-2.25, 3), 1.25);
    EXPECT_EQ(IncDay(1.25, -3), -2.25);
    EXPECT_EQ(IncDay(-1.25), 0.25);
    EXPECT_EQ(IncDay(EncodeDateTime(2026, 2, 28, 10, 0, 0, 0)), EncodeDateTime(2026, 3, 1, 10, 0, 0, 0));
}

TEST(DateTime, IncMonthClampsTheDay) {
    struct Cas {
        TDecompose depart;
        int mois;
        TDecompose attendu;
    } cas[] = {
        {{2024, 1, 31, 8, 30, 0, 0}, 1, {2024, 2, 29, 8, 30, 0, 0}},
        {{2023, 3, 31, 0, 0, 0, 0}, -1, {2023, 2, 28, 0, 0, 0, 0}},
        {{2025, 11, 15, 0, 0, 0, 0}, 3, {2026, 2, 15, 0, 0, 0, 0}},
        {{2025, 12, 31, 0, 0, 0, 0}, -12, {2024, 12, 31, 0, 0, 0, 0}},
        {{2026, 1, 31, 0, 0, 0, 0}, -13, {2024, 12, 31, 0, 0, 0, 0}},
        {{2025, 1, 31, 0, 0, 0, 0}, 25, {2027, 2, 28, 0, 0, 0, 0}},
        {{1899, 12, 15, 6, 0, 0, 0}, 1, {1900, 1, 15, 6, 0, 0, 0}},
        {{1900, 1, 15, 6, 0, 0, 0}, -1, {1899, 12, 15, 6, 0, 0, 0}},
    };
    for (const auto& c : cas) {
        const TDecompose& d = c.depart;
        SCOPED_TRACE(Texte(d) + " + " + std::to_string(c.mois));
        EXPECT_EQ(Decoder(IncMonth(EncodeDateTime(d.a, d.m, d.j, d.h, d.n, d.s, d.z), c.mois)), c.attendu);
    }
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

TDateTime HorlogeFixe() {
    return EncodeDateTime(2026, 3, 5, 7, 8, 9, 10);
}

TEST(DateTime, ClockIsReplaceable) {
    DefinirHorloge(HorlogeFixe);
    EXPECT_EQ(Now(), HorlogeFixe());
    EXPECT_EQ(Date(), EncodeDate(2026, 3, 5));
    EXPECT_EQ(Time(), EncodeTime(7, 8, 9, 10));
    DefinirHorloge(nullptr);
    EXPECT_NE(Now(), HorlogeFixe());
    EXPECT_GT(Now(), EncodeDate(2000, 1, 1));
}

// The system clock's local time follows a time zone changed (and loaded with tzset) between
// two reads of the same second.
TEST(DateTime, NowFollowsTheTimeZoneAtOnce) {
    const char* ancien = getenv("TZ");
    const std::string sauve = ancien ? ancien : "";
    auto sous = [](const char* AZone) {
        setenv("TZ", AZone, 1);
        tzset();
        return Now();
    };
    for (int essai = 0; essai < 3; ++essai) {
        const TDateTime utc = sous("AAA0");
        const TDateTime plus5 = sous("BBB-5");
        const TDateTime utc2 = sous("AAA0");
        // A second boundary between the reads makes the gap wander by that much: tried again.
        if (std::abs((plus5 - utc) * 24 - 5) < 1.0 / 3600 && std::abs(utc2 - utc) * 86400 < 1) break;
        ASSERT_LT(essai, 2) << (plus5 - utc) * 24;
    }
    if (ancien)
        setenv("TZ", sauve.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(DateTime, UnixMilliseconds) {
    struct Cas {
        int64_t ms;
        TDateTime valeur;
    } cas[] = {
        {0, 25569.0},
        {86400000LL + 43200000LL, 25570.5},
        {-25569LL * 86400000LL, 0.0},
        {-25570LL * 86400000LL + 21600000LL, -1.25},
        {1772694489010LL, EncodeDateTime(2026, 3, 5, 7, 8, 9, 10)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(UnixMsToDateTime(c.ms), c.valeur);
        EXPECT_EQ(DateTimeToUnixMs(c.valeur), c.ms);
    }
}

class FormatDateTimeTest : public ::testing::Test {
protected:
    void TearDown() override { FormatSettings() = FSauvegarde; }
    TFormatSettings FSauvegarde = FormatSettings();
};

TEST_F(FormatDateTimeTest, Specifiers) {
    const TDateTime jeudi = EncodeDateTime(2026, 3, 5, 7, 8, 9, 4);
    const TDateTime soir = EncodeDateTime(2026, 11, 25, 19, 5, 0, 0);
    struct Cas {
        const char16_t* format;
        TDateTime valeur;
        const char16_t* attendu;
    } cas[] = {
        {u"dd/mm/yy hh:nn:ss", EncodeDateTime(2026, 3, 5, 7, 8, 9, 0), u"05/03/26 07:08:09"},
        {u"d/m/y h:n:s z", jeudi, u"5/3/26 7:8:9 4"},
        {u"zzz zzzz", jeudi, u"004 004"},
        {u"DD/MM/YYYY HH:NN", jeudi, u"05/03/2026 07:08"},
        {u"ddd dddd", jeudi, u"jeu. jeudi"},
        {u"mmm mmmm", soir, u"nov. novembre"},
        {u"dddd d mmmm yyyy", jeudi, u"jeudi 5 mars 2026"},
        {u"ddddd|dddddd", jeudi, u"05/03/2026|jeudi 5 mars 2026"},
        {u"yyyy yyy y", jeudi, u"2026 2026 26"},
        {u"yyyy-mm-dd", jeudi, u"2026-03-05"},
        {u"dddd dd/mm/yyyy hh:nn", EncodeDateTime(1850, 7, 14, 6, 30, 0, 0), u"dimanche 14/07/1850 06:30"},
        // m after h is the minute, even with literal text in between, until another letter.
        {u"hh:mm", jeudi, u"07:08"},
        {u"h 'heures' m", jeudi, u"7 heures 8"},
        {u"mm hh mm mm", jeudi, u"03 07 08 03"},
        {u"hh d mm", jeudi, u"07 5 03"},
        {u"hhmmm", jeudi, u"0708"},
        {u"ddmmyyyyAhhnn", jeudi, u"05032026A0708"},
        {u"t|tt", jeudi, u"07:08|07:08:09"},
        {u"c", jeudi, u"05/03/2026 07:08:09"},
        {u"c", EncodeDate(2026, 3, 5), u"05/03/2026"},
        {u"c", EncodeDateTime(2026, 3, 5, 0, 0, 0, 1), u"05/03/2026 00:00:00"},
        {u"", soir, u"25/11/2026 19:05:00"},
        {u"hh:nn am/pm", soir, u"07:05 pm"},
        {u"hh:nn AM/PM", jeudi, u"07:08 AM"},
        {u"h a/p|h A/P", soir, u"7 p|7 P"},
        {u"h am/pm", EncodeTime(0, 30, 0, 0), u"12 am"},
        {u"h am/pm", EncodeTime(12, 0, 0, 0), u"12 pm"},
        {u"hh 'am/pm'", soir, u"19 am/pm"},
        {u"hh:nn ampm", soir, u"07:05 "},
        {u"'dd' \"mm\" dd 'x", jeudi, u"dd mm 05 x"},
        {u"à % b", jeudi, u"à % b"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.format));
        EXPECT_EQ(ToUtf8(FormatDateTime(c.format, c.valeur)), ToUtf8(c.attendu));
    }
}

TEST_F(FormatDateTimeTest, FollowsTheSettings) {
    const TDateTime v = EncodeDateTime(2026, 3, 5, 19, 8, 9, 0);
    TFormatSettings& fs = FormatSettings();
    fs.DateSeparator = u'-';
    fs.TimeSeparator = u'h';
    fs.TimeAMString = u"matin";
    fs.TimePMString = u"soir";
    EXPECT_EQ(FormatDateTime(u"dd/mm hh:nn", v), u"05-03 19h08");
    EXPECT_EQ(FormatDateTime(u"h:nn ampm", v), u"7h08 soir");
    fs.DateSeparator = 0;
    EXPECT_EQ(FormatDateTime(u"dd/mm", v), u"0503");
    // A setting that names itself is expanded one level only.
    fs.ShortDateFormat = u"ddddd";
    EXPECT_EQ(FormatDateTime(u"ddddd", v), u"");
}

TEST_F(FormatDateTimeTest, ToStr) {
    const TDateTime v = EncodeDateTime(2026, 3, 5, 7, 8, 9, 0);
    EXPECT_EQ(DateToStr(v), u"05/03/2026");
    EXPECT_EQ(TimeToStr(v), u"07:08:09");
    EXPECT_EQ(DateTimeToStr(v), u"05/03/2026 07:08:09");
    EXPECT_EQ(DateTimeToStr(EncodeDate(1899, 12, 29)), u"29/12/1899");
}

} // namespace
