// A date field whose text is no date, corrected to its default, reads empty: what the import's
// report shows as the corrected value is never the zero date written out ("30/12/1899").

#include "exchange/framework/ChampsStandards.h"
#include "foundation/rtl/DateTime.h"

#include <gtest/gtest.h>

TEST(DateNonRenseignee, ATextThatIsNoDateIsCorrectedToAnEmptyValue) {
    TChampImportDate date(u"DATEDENAIS", false);
    TOptionsFormatImportExport options;
    const struct {
        const char16_t* Texte;
        const char16_t* Lue;
    } cas[] = {{u"31/02/2010", u""}, {u"pasunedate", u""}, {u"", u""}, {u"01/02/2003", u"01/02/2003"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        date.InitialiserValeur();
        date.SetFrom(c.Texte, &options, true);
        EXPECT_EQ(date.StrValeur(), String(c.Lue));
    }
    // A default that is a date reads as that date.
    date.FValDefaut = EncodeDate(2000, 9, 1);
    date.InitialiserValeur();
    date.SetFrom(u"pasunedate", &options, true);
    EXPECT_EQ(date.StrValeur(), u"01/09/2000");
}
