#pragma once
// Three-way comparisons. Texts compare in the user's locale; the Comparer* helpers store -1,
// 0 or 1 in AResultat and answer whether the two values differ, so that a record comparison
// chains its fields:
//
//     int32_t r;
//     if (ComparerChaines(a.Nom, b.Nom, r) || ComparerEntiers(a.Age, b.Age, r)) return r;
//     return 0;

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// AFlags: platform::NORM_IGNORECASE, NORM_IGNORENONSPACE, SORT_STRINGSORT... Answers -1, 0 or 1.
int32_t ComparerChainesLocales(StringView A, StringView B, uint32_t AFlags);
// Case and accents ignored.
int32_t ComparerSansCasseNiAccents(StringView A, StringView B);
// The text as a comparison under AFlags sees it: with NORM_IGNORECASE alone, in lower case;
// with NORM_IGNORECASE and NORM_IGNORENONSPACE, in lower case and folded to 7-bit ASCII
// (accents dropped, any other character outside ASCII becoming "?"); otherwise unchanged.
String NormaliserChaineSelonMode(StringView ATexte, uint32_t AFlags);
// Whether the unit is a typographic apostrophe (’ ‘ ʼ, what an autocorrect writes).
constexpr bool EstApostropheTypographique(char16_t c) {
    return c == u'\u2019' || c == u'\u2018' || c == u'\u02BC';
}
// The text with its typographic apostrophes made plain (').
String AvecApostrophesDroites(StringView ATexte);
// The text as written, with plain apostrophes, and with typographic ones (’ for every
// apostrophe, whichever was written), each form once:
// the spellings under which a name written with either apostrophe may be held.
std::vector<String> FormesApostrophes(StringView ATexte);
// Equal ignoring case, accents and which apostrophe is written.
bool MemeNomApostrophesSansCasseNiAccents(StringView A, StringView B);

bool ComparerEntiers(int32_t A, int32_t B, int32_t& AResultat);
bool ComparerBooleens(bool A, bool B, int32_t& AResultat); // False before True
bool ComparerCardinaux(uint32_t A, uint32_t B, int32_t& AResultat);
bool ComparerOctets(uint8_t A, uint8_t B, int32_t& AResultat);
// The first differing byte over ALongueur bytes decides, as unsigned values.
bool ComparerMemoire(const void* A, const void* B, size_t ALongueur, int32_t& AResultat);
bool ComparerChaines(StringView A, StringView B, int32_t& AResultat);      // ignoring case
bool ComparerChainesTri(StringView A, StringView B, int32_t& AResultat);   // ignoring case, string sort
bool ComparerChainesCasse(StringView A, StringView B, int32_t& AResultat); // case-sensitive
// Exact: a NaN compares equal to anything.
bool ComparerReels(double A, double B, int32_t& AResultat);
bool ComparerDates(TDateTime A, TDateTime B, int32_t& AResultat);
// Equal when bit-identical or when |A - B| <= max(min(|A|, |B|) * 1e-12, 1e-12).
bool ComparerReelsTolerance(double A, double B, int32_t& AResultat);
