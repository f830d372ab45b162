#include "platform/Locale.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace platform {

namespace {

// Locale names are interned and never freed, so that GetLocale's answer stays valid and the
// current name's address identifies it (the collator caches key on it).
std::mutex g_verrouLocales;
std::set<std::string> g_nomsLocales;
std::atomic<const char*> g_locale{"fr_FR"};

// ICU takes 32-bit lengths.
int32_t Longueur(std::u16string_view s) {
    if (s.size() > size_t(INT32_MAX)) throw std::length_error("texte trop long pour ICU");
    return int32_t(s.size());
}

// One collator per combination of the three NORM_ flags, for the current locale. Collators
// are not safe to share between threads while comparing, hence one cache per thread.
struct TCacheCollateurs {
    const char* Locale = nullptr;
    bool AlphanumeriqueSimple = false;
    std::unique_ptr<icu::Collator> Collateurs[8];
};

// Whether the locale's collation orders ASCII letters and digits as plain Latin: digits first,
// then the letters in alphabetical order, each letter once whatever its case, no two of them
// making one letter (as "ch" or "aa" elsewhere).
bool AlphanumeriqueSimple(std::string_view ALocale) {
    if (ALocale.find('@') != std::string_view::npos) return false; // a collation variant
    for (std::string_view langue : {"fr", "en"})
        if (ALocale.starts_with(langue) && (ALocale.size() == 2 || ALocale[2] == '_')) return true;
    return false;
}

constexpr uint32_t kFlagsCollateur = NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS;

std::unique_ptr<icu::Collator> CreerCollateur(const char* ALocale, uint32_t AFlags) {
    UErrorCode erreur = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale(ALocale), erreur));
    if (U_FAILURE(erreur)) return nullptr;
    const bool casse = AFlags & NORM_IGNORECASE, accents = AFlags & NORM_IGNORENONSPACE;
    // Tertiary: case and accents count, but less than letters ("a" < "B" < "c"). Secondary: accents
    // still count. Primary with the case level: accents ignored, case kept.
    c->setStrength(accents ? icu::Collator::PRIMARY
                   : casse ? icu::Collator::SECONDARY
                           : icu::Collator::TERTIARY);
    c->setAttribute(UCOL_CASE_LEVEL, accents && !casse ? UCOL_ON : UCOL_OFF, erreur);
    c->setAttribute(UCOL_ALTERNATE_HANDLING, AFlags & NORM_IGNORESYMBOLS ? UCOL_SHIFTED : UCOL_NON_IGNORABLE,
                    erreur);
    return U_SUCCESS(erreur) ? std::move(c) : nullptr;
}

int Comparer(icu::Collator& ACollateur, std::u16string_view a, std::u16string_view b) {
    UErrorCode erreur = U_ZERO_ERROR;
    UCollationResult r = ACollateur.compare(a.data(), Longueur(a), b.data(), Longueur(b), erreur);
    if (U_FAILURE(erreur)) return a < b ? -1 : 1; // the texts differ: keep a total order
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

// Whether a collator that ignores case gives each ASCII digit and letter a weight of its own, in
// that order, a capital weighing as its small letter: a variant of the locale may tailor them
// otherwise (the POSIX one orders by code unit, capitals first).
bool OrdreAlphanumeriqueSimple(icu::Collator& ASansCasse) {
    static constexpr std::u16string_view ordre = u"0123456789abcdefghijklmnopqrstuvwxyz";
    for (size_t i = 0; i + 1 < ordre.size(); ++i)
        if (Comparer(ASansCasse, ordre.substr(i, 1), ordre.substr(i + 1, 1)) != -1) return false;
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        const char16_t capitale = char16_t(c - (u'a' - u'A'));
        if (Comparer(ASansCasse, {&c, 1}, {&capitale, 1}) != 0) return false;
    }
    return true;
}

// AAlphanumeriqueSimple: whether the fast path of case-ignoring comparisons holds for the
// collator's locale.
icu::Collator* Collateur(uint32_t AFlags, bool* AAlphanumeriqueSimple) {
    thread_local TCacheCollateurs cache;
    const char* locale = g_locale.load(std::memory_order_acquire);
    if (cache.Locale != locale) {
        for (auto& c : cache.Collateurs) c.reset();
        cache.Locale = locale;
        cache.AlphanumeriqueSimple = AlphanumeriqueSimple(locale);
        if (cache.AlphanumeriqueSimple) {
            auto& sansCasse = cache.Collateurs[NORM_IGNORECASE];
            sansCasse = CreerCollateur(locale, NORM_IGNORECASE);
            cache.AlphanumeriqueSimple = sansCasse && OrdreAlphanumeriqueSimple(*sansCasse);
        }
    }
    *AAlphanumeriqueSimple = cache.AlphanumeriqueSimple;
    auto& c = cache.Collateurs[AFlags & kFlagsCollateur];
    if (!c) c = CreerCollateur(locale, AFlags & kFlagsCollateur);
    return c.get();
}

bool EstSigneDeMot(char16_t c) {
    return c == u'-' || c == u'\'';
}

std::u16string SansSignesDeMot(std::u16string_view s) {
    std::u16string r;
    r.reserve(s.size());
    for (char16_t c : s)
        if (!EstSigneDeMot(c)) r += c;
    return r;
}

bool ContientSigneDeMot(std::u16string_view s) {
    for (char16_t c : s)
        if (EstSigneDeMot(c)) return true;
    return false;
}

// Whether every unit of s from ADebut is an ASCII letter or digit or a word sign.
bool AlphanumeriquesOuSignesDepuis(std::u16string_view s, size_t ADebut) {
    for (size_t i = ADebut; i < s.size(); ++i)
        if (MinusculeAlphanumerique(s[i]) == 0 && !EstSigneDeMot(s[i])) return false;
    return true;
}

// Texts of ASCII letters, digits and word signs compared without their word signs as
// ComparerAlphanumeriquesSansCasse compares the texts left (-1, 0 or 1), without making them;
// -2 when either holds another unit. Logins and codes such as "r1-1024" are most of the texts
// with word signs that indexes compare: the collator then answers only their ties.
int ComparerAlphanumeriquesSansSignes(std::u16string_view a, std::u16string_view b) {
    size_t i = 0, j = 0;
    for (;;) {
        while (i < a.size() && EstSigneDeMot(a[i])) ++i;
        while (j < b.size() && EstSigneDeMot(b[j])) ++j;
        if (i == a.size() || j == b.size()) break;
        const char16_t ca = MinusculeAlphanumerique(a[i]), cb = MinusculeAlphanumerique(b[j]);
        if (ca == 0 || cb == 0) return -2;
        // The first difference decides, once the rest of both texts proves plain.
        if (ca != cb)
            return AlphanumeriquesOuSignesDepuis(a, i + 1) && AlphanumeriquesOuSignesDepuis(b, j + 1) ? (ca < cb ? -1 : 1)
                                                                                                      : -2;
        ++i;
        ++j;
    }
    if (!AlphanumeriquesOuSignesDepuis(a, i) || !AlphanumeriquesOuSignesDepuis(b, j)) return -2;
    // One text ran out of letters and digits: the other, if it has some left, is the longer.
    return i < a.size() ? 1 : j < b.size() ? -1 : 0;
}

} // namespace

void SetLocale(const char* name) {
    // ICU's canonical form, so that "fr-FR" and "fr_FR" are one locale.
    const std::string nom = icu::Locale(name ? name : "fr_FR").getName();
    std::lock_guard verrou(g_verrouLocales);
    g_locale.store(g_nomsLocales.insert(nom).first->c_str(), std::memory_order_release);
}

const char* GetLocale() {
    return g_locale.load(std::memory_order_acquire);
}

bool AlphanumeriquesSimplesSansCasse() {
    bool alphanumeriqueSimple = false;
    return Collateur(NORM_IGNORECASE, &alphanumeriqueSimple) && alphanumeriqueSimple;
}

int CompareStrings(std::u16string_view a, std::u16string_view b, uint32_t flags) {
    if (a == b) return 0;
    bool alphanumeriqueSimple = false;
    icu::Collator* collateur = Collateur(flags, &alphanumeriqueSimple);
    if (!collateur) return a < b ? -1 : 1; // no collation data: code-unit order
    if ((flags & NORM_IGNORECASE) && alphanumeriqueSimple) {
        const int r = ComparerAlphanumeriquesSansCasse(a, b);
        if (r != -2) return r;
    }
    // Word sort (the default) ignores hyphens and apostrophes, so that "co-op" sorts with "coop".
    // Windows weighs them at a last level; comparing without them first, then with them to break
    // ties, gives the same order for the names the system sorts. With NORM_IGNORESYMBOLS they are
    // ignored anyway.
    if (!(flags & (SORT_STRINGSORT | NORM_IGNORESYMBOLS)) &&
        (ContientSigneDeMot(a) || ContientSigneDeMot(b))) {
        if ((flags & NORM_IGNORECASE) && alphanumeriqueSimple) {
            const int r = ComparerAlphanumeriquesSansSignes(a, b);
            if (r == -1 || r == 1) return r;
        }
        int r = Comparer(*collateur, SansSignesDeMot(a), SansSignesDeMot(b));
        if (r != 0) return r;
    }
    return Comparer(*collateur, a, b);
}

namespace {

using TConversionCasse = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::u16string ChangerCasse(std::u16string_view s, TConversionCasse AConversion) {
    if (s.empty()) return {};
    const int32_t n = Longueur(s);
    std::u16string r(s.size(), u'\0');
    UErrorCode erreur = U_ZERO_ERROR;
    int32_t longueur = AConversion(r.data(), n, s.data(), n, GetLocale(), &erreur);
    if (erreur == U_BUFFER_OVERFLOW_ERROR) { // full mapping may lengthen the text (ß -> SS)
        r.resize(size_t(longueur));
        erreur = U_ZERO_ERROR;
        longueur = AConversion(r.data(), longueur, s.data(), n, GetLocale(), &erreur);
    }
    if (U_FAILURE(erreur)) return std::u16string(s);
    r.resize(size_t(longueur));
    return r;
}

} // namespace

std::u16string ToUpper(std::u16string_view s) {
    return ChangerCasse(s, u_strToUpper);
}

std::u16string ToLower(std::u16string_view s) {
    return ChangerCasse(s, u_strToLower);
}

std::u16string RemoveAccents(std::u16string_view s) {
    bool ascii = true;
    for (char16_t c : s) ascii = ascii && c < 0x80;
    if (ascii) return std::u16string(s); // nothing to decompose

    UErrorCode erreur = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(erreur);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(erreur);
    if (U_FAILURE(erreur)) return std::u16string(s);
    const icu::UnicodeString source(false, s.data(), Longueur(s)); // read-only alias, no copy
    const icu::UnicodeString decompose = nfd->normalize(source, erreur);
    icu::UnicodeString base;
    for (int32_t i = 0; i < decompose.length();) {
        UChar32 c = decompose.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) base.append(c);
        i += U16_LENGTH(c);
    }
    const icu::UnicodeString r = nfc->normalize(base, erreur);
    if (U_FAILURE(erreur)) return std::u16string(s);
    return std::u16string(r.getBuffer(), size_t(r.length()));
}

} // namespace platform
