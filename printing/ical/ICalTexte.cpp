#include "printing/ical/ICalTexte.h"

#include "foundation/rtl/Utf8.h"

#include <cmath>

namespace ical {

String EchapperTexte(StringView ATexte) {
    String r;
    r.reserve(ATexte.size());
    for (size_t i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i];
        switch (c) {
        case u'\\':
            r += u"\\\\";
            break;
        case u';':
            r += u"\\;";
            break;
        case u',':
            r += u"\\,";
            break;
        case u'\r':
            if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
            r += u"\\n";
            break;
        case u'\n':
            r += u"\\n";
            break;
        default:
            r += c;
        }
    }
    return r;
}

void AjouterLigneRepliee(std::string& ASortie, StringView ALigne) {
    std::string octets(TailleUtf8(ALigne), '\0');
    EcrireUtf8(ALigne, octets.data());
    size_t debut = 0;
    size_t place = cOctetsParLigne;
    while (octets.size() - debut > place) {
        size_t fin = debut + place;
        // Back to the first byte of the character that would be cut.
        while (fin > debut && (static_cast<unsigned char>(octets[fin]) & 0xC0) == 0x80) --fin;
        ASortie.append(octets, debut, fin - debut);
        ASortie += "\r\n ";
        debut = fin;
        place = cOctetsParLigne - 1; // the leading blank counts
    }
    ASortie.append(octets, debut, std::string::npos);
    ASortie += "\r\n";
}

std::string EnOctets(const std::vector<String>& ALignes) {
    std::string r;
    for (const String& l : ALignes) AjouterLigneRepliee(r, l);
    return r;
}

String TexteLocal(TDateTime ALocal) {
    // To the nearest second: a time computed from labels may sit a hair below its minute.
    const double secondes = std::round(ALocal.Valeur * 86400.0);
    return FormatDateTime(u"yyyymmdd\"T\"hhnnss", TDateTime{secondes / 86400.0});
}

String TexteUtc(TDateTime AUtc) { return TexteLocal(AUtc) + u"Z"; }

String TexteDate(TDateTime ADate) { return FormatDateTime(u"yyyymmdd", ADate); }

} // namespace ical
