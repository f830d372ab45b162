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

} // namespace
