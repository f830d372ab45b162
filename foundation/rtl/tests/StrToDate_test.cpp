#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

TDateTime Le5Mars2026() {
    return EncodeDate(2026, 3, 5) + 0.25;
}

TEST(StrToDate, ReadsTheShortDateOrder) {
    DefinirHorloge(Le5Mars2026);
    TDateTime date = 0;
    EXPECT_TRUE(TryStrToDate(u"03/09/2012", date));
    EXPECT_EQ(date, EncodeDate(2012, 9, 3));
    EXPECT_EQ(StrToDate(u" 3/9 "), EncodeDate(2026, 9, 3));
    EXPECT_EQ(StrToDate(u"1/1/0"), EncodeDate(2000, 1, 1));

    // The order follows the format: month first, then year first.
    TFormatSettings& settings = FormatSettings();
    const TFormatSettings avant = settings;
    settings.ShortDateFormat = u"mm/dd/yyyy";
    EXPECT_EQ(StrToDate(u"09/03/2012"), EncodeDate(2012, 9, 3));
    settings.ShortDateFormat = u"yyyy-mm-dd";
    settings.DateSeparator = u'-';
    EXPECT_EQ(StrToDate(u"2012-09-03"), EncodeDate(2012, 9, 3));
    settings = avant;

    try {
        StrToDate(u"31/02/2012");
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"'31/02/2012' n'est pas une date correcte");
    }
    EXPECT_FALSE(TryStrToDate(u"03/09/2012/1", date));
    EXPECT_FALSE(TryStrToDate(u"12345/1/2012", date));
    DefinirHorloge(nullptr);
}

// A two-digit year of a date that cannot lie ahead takes the century that puts it at or before
// today, to the day; elsewhere the window of 50 years on either side stays.
TEST(StrToDate, APastDateTakesTheCenturyAtOrBeforeToday) {
    DefinirHorloge(Le5Mars2026);
    const struct {
        const char16_t* Texte;
        TDateTime Passee, Fenetre;
    } cas[] = {
        {u"03/04/75", EncodeDate(1975, 4, 3), EncodeDate(2075, 4, 3)},
        {u"28/02/69", EncodeDate(1969, 2, 28), EncodeDate(2069, 2, 28)},
        {u"12/07/05", EncodeDate(2005, 7, 12), EncodeDate(2005, 7, 12)},
        {u"05/03/26", EncodeDate(2026, 3, 5), EncodeDate(2026, 3, 5)},
        {u"06/03/26", EncodeDate(1926, 3, 6), EncodeDate(2026, 3, 6)},
        {u"01/04/26", EncodeDate(1926, 4, 1), EncodeDate(2026, 4, 1)},
        {u"29/02/28", EncodeDate(1928, 2, 29), EncodeDate(2028, 2, 29)},
        {u"1/1/0", EncodeDate(2000, 1, 1), EncodeDate(2000, 1, 1)},
        {u"03/04/1875", EncodeDate(1875, 4, 3), EncodeDate(1875, 4, 3)},
        {u"03/04/2075", EncodeDate(2075, 4, 3), EncodeDate(2075, 4, 3)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        TDateTime passee = 0, fenetre = 0;
        ASSERT_TRUE(TryStrToDatePassee(c.Texte, passee));
        ASSERT_TRUE(TryStrToDate(c.Texte, fenetre));
        EXPECT_EQ(passee, c.Passee);
        EXPECT_EQ(fenetre, c.Fenetre);
    }
    TDateTime date = 0;
    EXPECT_FALSE(TryStrToDatePassee(u"31/02/75", date));
    DefinirHorloge(nullptr);
}

TEST(StrToTime, ReadsHoursMinutesAndSecondsOrRaisesTheDateTimeError) {
    EXPECT_DOUBLE_EQ(StrToTime(u"08:30:00"), EncodeTime(8, 30, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime(u"9:25"), EncodeTime(9, 25, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime(u"23:59:59"), EncodeTime(23, 59, 59, 0));
    TDateTime heure = 0;
    const char16_t* const faux[] = {u"", u"8", u"8:", u"83::00", u"8:30:00:00", u"24:00:00", u"8:60", u"8h30", u" 8:30"};
    for (size_t i = 0; i < std::size(faux); ++i) EXPECT_FALSE(TryStrToTime(faux[i], heure)) << "case " << i;
    try {
        StrToTime(u"83:30:00");
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"''83:30:00'' n'est pas une date et heure valide");
    }
}

} // namespace
