#pragma once
// The user's locale: comparison and case mapping of UTF-16 text as the Windows locale
// services do them (CompareString, CharUpper, LCMapString). The locale is French unless
// SetLocale names another one.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Flags of CompareStrings, with the values of the Windows flags of the same names.
constexpr uint32_t NORM_IGNORECASE = 0x00000001;
constexpr uint32_t NORM_IGNORENONSPACE = 0x00000002; // accents and other diacritics
constexpr uint32_t NORM_IGNORESYMBOLS = 0x00000004;
constexpr uint32_t SORT_STRINGSORT = 0x00001000; // punctuation sorts as symbols, not ignored

// Locale name as ICU knows it ("fr_FR"); affects every function below.
void SetLocale(const char* name);
const char* GetLocale();

// -1, 0 or 1.
int CompareStrings(std::u16string_view a, std::u16string_view b, uint32_t flags);

// The lower case of an ASCII letter or digit, 0 for any other unit.
inline char16_t MinusculeAlphanumerique(char16_t c) {
    if (char16_t(c - u'0') < 10) return c;
    const char16_t minuscule = char16_t(c | 0x20);
    return char16_t(minuscule - u'a') < 26 ? minuscule : 0;
}

// Whether every unit of s from ADebut is an ASCII letter or digit.
inline bool AlphanumeriquesDepuis(std::u16string_view s, size_t ADebut) {
    for (size_t i = ADebut; i < s.size(); ++i)
        if (MinusculeAlphanumerique(s[i]) == 0) return false;
    return true;
}

// Texts of ASCII letters and digits alone compared as their lower-case units (-1, 0 or 1); -2
// when either text holds another unit. CompareStrings ignoring case answers so for them where
// AlphanumeriquesSimplesSansCasse holds.
inline int ComparerAlphanumeriquesSansCasse(std::u16string_view a, std::u16string_view b) {
    const size_t commun = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < commun; ++i) {
        const char16_t ca = MinusculeAlphanumerique(a[i]), cb = MinusculeAlphanumerique(b[i]);
        if (ca == 0 || cb == 0) return -2;
        // The first difference decides, once the rest of both texts proves plain.
        if (ca != cb)
            return AlphanumeriquesDepuis(a, i + 1) && AlphanumeriquesDepuis(b, i + 1) ? (ca < cb ? -1 : 1)
                                                                                      : -2;
    }
    if (!AlphanumeriquesDepuis(a, commun) || !AlphanumeriquesDepuis(b, commun)) return -2;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Whether the current locale's collation, ignoring case, orders texts of ASCII letters and
// digits as ComparerAlphanumeriquesSansCasse does (asked once before many comparisons).
bool AlphanumeriquesSimplesSansCasse();

// A key of ASCII letters and digits compared with many texts as ComparerAlphanumeriquesSansCasse
// does, its lower case taken once. Valide: false when the key holds another unit.
class TCleAlphanumerique {
public:
    explicit TCleAlphanumerique(std::u16string_view ACle) : FMinuscule(ACle.size(), u'\0') {
        for (size_t i = 0; i < ACle.size() && FValide; ++i) {
            FMinuscule[i] = MinusculeAlphanumerique(ACle[i]);
            FValide = FMinuscule[i] != 0;
        }
    }
    bool Valide() const { return FValide; }
    // ComparerAlphanumeriquesSansCasse(key, AAutre) for a valid key.
    int Comparer(std::u16string_view AAutre) const {
        const size_t commun = FMinuscule.size() < AAutre.size() ? FMinuscule.size() : AAutre.size();
        for (size_t i = 0; i < commun; ++i) {
            const char16_t c = MinusculeAlphanumerique(AAutre[i]);
            if (c == 0) return -2;
            if (c != FMinuscule[i])
                return AlphanumeriquesDepuis(AAutre, i + 1) ? (FMinuscule[i] < c ? -1 : 1) : -2;
        }
        if (!AlphanumeriquesDepuis(AAutre, commun)) return -2;
        return FMinuscule.size() < AAutre.size() ? -1 : FMinuscule.size() > AAutre.size() ? 1 : 0;
    }

private:
    std::u16string FMinuscule;
    bool FValide = true;
};
std::u16string ToUpper(std::u16string_view s);
std::u16string ToLower(std::u16string_view s);
// The text without its diacritics (é -> e, Œ stays Œ).
std::u16string RemoveAccents(std::u16string_view s);

} // namespace platform
