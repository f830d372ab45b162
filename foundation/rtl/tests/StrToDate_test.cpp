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
