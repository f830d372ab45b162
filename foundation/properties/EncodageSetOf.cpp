#include "foundation/properties/EncodageSetOf.h"

#include <algorithm>

TLX_CLASS_IMPL(TEncodageSetOf)

namespace {

// Strips the characters below 33 (blanks and controls).
StringView SansBlancsDebut(StringView s) {
    while (!s.empty() && s.front() < 33) s.remove_prefix(1);
    return s;
}
StringView SansBlancsFin(StringView s) {
    while (!s.empty() && s.back() < 33) s.remove_suffix(1);
    return s;
}

bool LireElement(StringView APiece, int32_t& AValeur) {
    return TryStrToInt(SansBlancsDebut(APiece), AValeur);
}

} // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(String& ATexte, const TProprietes::TypeByteSet& ASet) {
    ATexte = u"[";
    bool premier = true;
    for (int n = 0; n <= 255;) {
        if (!ASet.Contains(uint8_t(n))) {
            ++n;
            continue;
        }
        int fin = n;
        while (fin < 255 && ASet.Contains(uint8_t(fin + 1))) ++fin;
        if (!premier) ATexte += u',';
        premier = false;
        ATexte += IntToStr(n);
        if (fin > n) ATexte += u".." + IntToStr(fin);
        n = fin + 1;
    }
    ATexte += u']';
    return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(const String& ATexte, TProprietes::TypeByteSet& ASet) {
    ASet.Clear();
    const StringView texte = SansBlancsFin(SansBlancsDebut(ATexte));
    if (texte.size() < 2 || texte.front() != u'[' || texte.back() != u']') return false;
    const StringView interieur = texte.substr(1, texte.size() - 2);
    if (interieur.empty()) return true;
    size_t debut = 0;
    while (true) {
        const size_t virgule = interieur.find(u',', debut);
        const StringView item =
            interieur.substr(debut, virgule == StringView::npos ? StringView::npos : virgule - debut);
        const size_t points = item.find(u"..");
        int32_t a, b;
        if (points == StringView::npos) {
            if (!LireElement(item, a)) return false;
            ASet.Include(uint8_t(a));
        } else {
            const StringView fin = item.substr(points + 2);
            if (fin.find(u"..") != StringView::npos) return false;
            if (!LireElement(item.substr(0, points), a) || !LireElement(fin, b)) return false;
            // Beyond 256 consecutive numbers every element is met: stop there.
            const int64_t dernier = std::min<int64_t>(b, int64_t(a) + 255);
            for (int64_t n = a; n <= dernier; ++n) ASet.Include(uint8_t(n));
        }
        if (virgule == StringView::npos) return true;
        debut = virgule + 1;
    }
}
