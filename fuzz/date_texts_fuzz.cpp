// Dates typed by users: StrToDate (the short date format of the settings) and the school
// calendar's reading of a date text, for the input as UTF-8.

#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "fuzz/CibleFuzz.h"

namespace {

TDateTime Horloge() {
    return 41155.5; // 3 September 2012, noon: two-digit years are read around it
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(date_texts)(const uint8_t* AData, size_t ATaille) {
    DefinirHorloge(&Horloge);
    const String texte = TexteUtf8(AData, ATaille);
    TDateTime date;
    if (TryStrToDate(texte, date)) DateToStr(date);
    try {
        StrToDate(texte);
    } catch (const Exception&) {
    }
    try {
        DateToStr(TMethodesCalendrier::ChaineEnDate(texte));
    } catch (const Exception&) {
    }
    return 0;
}

// Dates as the program writes them.
void TLX_FUZZ_GRAINES(date_texts)(std::vector<TGraine>& AGraines) {
    DefinirHorloge(&Horloge);
    const TDateTime dates[] = {41155, 2, 36525.25, 2958465, 47000};
    int n = 0;
    for (TDateTime d : dates) {
        AGraines.push_back({"date-" + std::to_string(++n), OctetsUtf8(DateToStr(d))});
        AGraines.push_back({"date-" + std::to_string(++n), OctetsUtf8(FormatDateTime(u"d/m/yy", d))});
        AGraines.push_back({"date-" + std::to_string(++n), OctetsUtf8(FormatDateTime(u" dd / mm ", d))});
    }
}
