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
        case u'\t':
            r += c;
            break;
        default:
            // TEXT holds no control character but the tab (RFC 5545 3.3.11): a reader refuses
            // the line, so it is dropped.
            if (c >= 0x20 && c != 0x7F) r += c;
        }
    }
    return r;
}

void AjouterLigneRepliee(std::string& ASortie, StringView ALigne) {
    // Encoded in place; most lines need no folding.
    const size_t debutLigne = ASortie.size();
    const size_t taille = TailleUtf8(ALigne);
    ASortie.resize(debutLigne + taille);
    EcrireUtf8(ALigne, ASortie.data() + debutLigne);
    if (taille > cOctetsParLigne) {
        const std::string octets = ASortie.substr(debutLigne);
        ASortie.resize(debutLigne);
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
    }
    ASortie += "\r\n";
}

std::string EnOctets(const std::vector<String>& ALignes) {
    std::string r;
    size_t taille = 0;
    for (const String& l : ALignes) taille += l.size() + 2;
    r.reserve(taille + taille / 8);
    for (const String& l : ALignes) AjouterLigneRepliee(r, l);
    return r;
}

namespace {

// The value's last digits at the position, with leading zeros.
void Chiffres(String& ATexte, size_t APosition, int32_t AValeur, int32_t ANombre) {
    for (int32_t i = ANombre - 1; i >= 0; --i, AValeur /= 10)
        ATexte[APosition + size_t(i)] = char16_t(u'0' + AValeur % 10);
}

} // namespace

String TexteLocal(TDateTime ALocal) {
    // To the nearest second: a time computed from labels may sit a hair below its minute.
    const double secondes = std::round(ALocal.Valeur * 86400.0);
    int a, mo, j, h, mi, s, ms;
    DecodeDateTime(TDateTime{secondes / 86400.0}, a, mo, j, h, mi, s, ms);
    String t(15, u'T');
    Chiffres(t, 0, a, 4);
    Chiffres(t, 4, mo, 2);
    Chiffres(t, 6, j, 2);
    Chiffres(t, 9, h, 2);
    Chiffres(t, 11, mi, 2);
    Chiffres(t, 13, s, 2);
    return t;
}

String TexteUtc(TDateTime AUtc) { return TexteLocal(AUtc) + u"Z"; }

String TexteDate(TDateTime ADate) {
    int a, m, j;
    DecodeDate(ADate, a, m, j);
    String t(8, u'0');
    Chiffres(t, 0, a * 10000 + m * 100 + j, 8);
    return t;
}

} // namespace ical
