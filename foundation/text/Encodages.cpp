#include "foundation/text/Encodages.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/text/ChainesUtilitaires.h"
#include "foundation/text/Comparaisons.h"
#include "platform/Locale.h"

#include <algorithm>

void TLibereurEncodage::operator()(TEncoding* AEncodage) const {
    if (!TEncoding::IsStandardEncoding(AEncodage)) delete AEncodage;
}

TEncodagePage EncodageDePage(int32_t ACodePage) {
    switch (ACodePage) {
    case 0:
        return TEncodagePage(TEncoding::Default());
    case 1200:
        return TEncodagePage(TEncoding::Unicode());
    case 1201:
        return TEncodagePage(TEncoding::BigEndianUnicode());
    case 20127:
        return TEncodagePage(TEncoding::ASCII());
    case 65000:
        return TEncodagePage(TEncoding::UTF7());
    case 65001:
        return TEncodagePage(TEncoding::UTF8());
    default:
        return TEncodagePage(TEncoding::GetEncoding(ACodePage).release());
    }
}

void LibererEncodage(TEncodagePage& AEncodage) {
    AEncodage.reset();
}

int32_t DetecterEncodage(const TBytes& AOctets, TEncoding*& AEncodage, TEncoding* AParDefaut) {
    auto commencePar = [&AOctets](std::initializer_list<uint8_t> AMarque) {
        return AOctets.size() >= AMarque.size() &&
               std::equal(AMarque.begin(), AMarque.end(), AOctets.begin());
    };
    if (commencePar({0xEF, 0xBB, 0xBF})) {
        AEncodage = TEncoding::UTF8();
        return 3;
    }
    if (commencePar({0xFF, 0xFE})) {
        AEncodage = TEncoding::Unicode();
        return 2;
    }
    if (commencePar({0xFE, 0xFF})) {
        AEncodage = TEncoding::BigEndianUnicode();
        return 2;
    }
    AEncodage = AParDefaut;
    return 0;
}

String FiltrerParEncodage(StringView S, const TEncoding& AEncodage) {
    return AEncodage.GetString(AEncodage.GetBytes(S));
}

String CleAsciiApostrophesGardees(StringView ATexte) {
    String cle;
    size_t debut = 0;
    for (size_t i = 0; i <= ATexte.size(); ++i) {
        if (i < ATexte.size() && !EstApostropheTypographique(ATexte[i])) continue;
        cle += FiltrerParEncodage(String(platform::RemoveAccents(ATexte.substr(debut, i - debut))), *TEncoding::ASCII());
        if (i < ATexte.size()) cle += ATexte[i];
        debut = i + 1;
    }
    return cle;
}

String NettoyerNomFichier(StringView S) {
    String r = FiltrerParEncodage(S, *TEncoding::ASCII());
    std::replace(r.begin(), r.end(), u' ', u'_');
    SupprimerCaracteres(r, u"?*,\"~/\\<>:|");
    return r;
}

String NettoyerNomFichierUnicode(StringView S) {
    constexpr size_t cOctetsMax = 200;
    constexpr StringView cRetires = u"?*,\"~/\\<>:|";
    String r;
    size_t octets = 0;
    for (size_t i = 0; i < S.size(); ++i) {
        const char16_t c = S[i];
        size_t n = 1, taille = 1;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= S.size() || S[i + 1] < 0xDC00 || S[i + 1] > 0xDFFF) continue;
            n = 2;
            taille = 4;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            continue;
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || cRetires.find(c) != StringView::npos) {
            continue;
        } else {
            taille = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
        if (octets + taille > cOctetsMax) break;
        octets += taille;
        r += c == u' ' ? StringView(u"_") : S.substr(i, n);
        i += n - 1;
    }
    return r;
}

String ConvertirCasse(StringView S, int32_t AMode) {
    switch (AMode) {
    case 1:
        return AnsiLowerCase(S);
    case 3:
        return FiltrerParEncodage(AnsiLowerCase(S), *TEncoding::ASCII());
    default:
        return String(S);
    }
}
