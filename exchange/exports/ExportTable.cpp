#include "exchange/exports/ExportTable.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

String TexteNombreExport(double AValeur, int32_t ADecimales) {
    // A whole number without decimals, below 15 digits, is its digits: written without the
    // general conversion, which an export calls for most of its fields.
    if (ADecimales <= 0 && AValeur == std::trunc(AValeur) && std::fabs(AValeur) < 1e15 &&
        !(AValeur == 0 && std::signbit(AValeur))) {
        char chiffres[24];
        const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, static_cast<int64_t>(AValeur)).ptr;
        return String(chiffres, fin);
    }
    String texte = FloatToStrF(AValeur, ffFixed, 15, std::clamp(ADecimales, 0, 18));
    std::replace(texte.begin(), texte.end(), FormatSettings().DecimalSeparator, u'.');
    return texte;
}

String LigneDescriptionExport(const String& A1, const String& A2, const String& A3, const String& A4) {
    return Format(u"%s; %s; %s; %s\r\n", A1, A2, A3, A4);
}

String NomCourtTableExport(const String& ANomFichier) {
    String nom = ANomFichier;
    const size_t point = nom.rfind(u'.');
    if (point != String::npos) nom.erase(point);
    const size_t souligne = nom.find(u'_');
    if (souligne != String::npos) nom.erase(0, souligne + 1);
    return nom;
}
