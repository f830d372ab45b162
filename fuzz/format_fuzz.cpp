// Format, FormatDateTime and the date phrases of week domains, given a hostile format text
// (the input, as UTF-8) and a fixed argument of every kind.

#include "foundation/calendar/Domaine.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "fuzz/CibleFuzz.h"

namespace {

const TDateTime kRentree = 41155; // Monday 3 September 2012
const TDateTime kFinAnnee = 41516;

} // namespace

extern "C" int TLX_FUZZ_ENTREE(format)(const uint8_t* AData, size_t ATaille) {
    const String format = TexteUtf8(AData, ATaille);
    const String texte = u"texte";
    try {
        Format(format, int32_t(-42), texte, 3.25, int64_t(1) << 40, uint64_t(-1), u'c', true, &texte);
    } catch (const Exception&) {
    }
    try {
        FormatDateTime(format, TDateTime(kRentree + 0.75));
    } catch (const Exception&) {
    }
    try {
        TypeDomaine domaine;
        domaine.FromString(u"[1..2,17..18,52]");
        TMethodesDomaine::ToStrDates(domaine, kRentree, kRentree, kFinAnnee, 0, 4, format);
    } catch (const Exception&) {
    }
    return 0;
}

// Formats the program itself uses.
void TLX_FUZZ_GRAINES(format)(std::vector<TGraine>& AGraines) {
    const String formats[] = {
        u"%s : %d élève(s)",
        u"%0:s-%0:s %1:5.2f",
        u"%-10s|%8.3e|%x|%u|%g|%n|%m|%p|%%",
        u"%*.*f %*d",
        u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.",
        u"dd/mm/yyyy hh:nn:ss.zzz",
        u"dddd d mmmm yyyy 'à' h\"h\"nn am/pm c",
        u"ddddd dddddd t tt yy m mmm a/p ampm",
        u"duau jjjj d mmmm yyyy",
        u"entrele d mmmm fyy",
        u"tiret dd mm yyyy",
        u"le jjj d mmm",
    };
    int n = 0;
    for (const String& f : formats) AGraines.push_back({"format-" + std::to_string(++n), OctetsUtf8(f)});
}
