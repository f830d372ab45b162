#pragma once
// Names of the class parts that the distribution of complex courses creates: halves of a class,
// parts named after a subject, parts of a partition named after the course. A name is made in
// two stages. First a prefix is assembled from fragments (class name, subject code or label,
// the standard prefix of the base's part-naming settings) and shortened to 16 characters by
// shortening priorities; it may end with a marker asking for a number ("&#") or a letter
// ("&&"). Then, when the part is made, a name not yet used in its partition is derived from
// the prefix by numbering:
//
//     prefix "P"     ->  P, P_1, P_2 ...      (the first name is the prefix itself)
//     prefix "T&#"   ->  T1, T2 ...
//     prefix "T&&"   ->  TA, TB ...
//     prefix ""      ->  _1, _2 ...
//
// Numbered names are cut to 16 characters. Stateless; reads the tables and settings of the
// given base without moving any cursor.

#include "foundation/serialisation/ExceptionSerialisable.h"
#include "tables/timetable/Type_GenreGenerationAutomatiquePartie.h"

#include <cstdint>
#include <initializer_list>
#include <span>

class TBaseXiBrv;

// Raised when no name can be made; nothing is created.
TLX_DECLARE_EXCEPTION(ENommagePartie, EExceptionSerialisable)

constexpr int32_t CLongueurMaxNomPartie = 16;

// The kinds of part a prefix is made for (the caller knows them from the part's subject).
enum : int32_t {
    CGenrePartieMatiere = 1,         // named after a subject
    CGenrePartieDedoublement = 2,    // a half of a halving
    CGenrePartieGarconsFilles = 4,   // a half of a girls/boys halving
    CGenrePartieSansMatiere = 5      // named after its partition
};

struct TypeFragment {
    String Str;
    // Shortening never goes below this length.
    int32_t Min = 0;
    // -1: never shortened; from 0 up, lower numbers are shortened first.
    int32_t PrioriteTroncage = -1;
};

TypeFragment Fragment(const String& AStr, int32_t AMin, int32_t APriorite);

// The fragments joined in order, shortened to AMax characters as far as their minimums allow
// (the result stays longer otherwise). At each priority the last fragment holding it gives up
// characters, down to its minimum, until the excess is gone.
String AssemblerFragments(int32_t AMax, std::span<const TypeFragment> AFragments);
inline String AssemblerFragments(int32_t AMax, std::initializer_list<TypeFragment> AFragments) {
    return AssemblerFragments(AMax, std::span<const TypeFragment>(AFragments.begin(), AFragments.size()));
}

// A pattern ending with "&#" or "&&" (case matters) gives the text before it (Min 1, priority
// 3) and the marker (never shortened); any other pattern gives itself and an empty marker.
void DecouperPrefixe(const String& APattern, TypeFragment& ATexte, TypeFragment& AMarqueur);

// The subject's code, else the first 6 characters of its label; empty for a missing subject.
String CodeMatiere(TBaseXiBrv* ABase, uint32_t AMatiere);
// The first 6 characters of the subject's label; empty for a missing subject.
String LibelleCourtMatiere(TBaseXiBrv* ABase, uint32_t AMatiere);

// The prefix of a part to create in the class: the class name (when the settings prefix that
// kind of part with it), the subject (kind 1) or partition name (kind 5) when the settings
// prefix with the subject, and the standard prefix (the halves' pattern for kinds 2 and 4), at
// most 16 characters when the minimums allow. Empty for any other kind.
void PrefixePartie(TBaseXiBrv* ABase, uint32_t AClasse, int32_t AGenre, uint32_t AMatiere, bool AUtiliserLibelle,
                   const String& ANomPartition, String& APrefixe);

// ABase's first ALongueurMax - length(suffix) characters followed by the suffix: none for
// ANumero -1, the number in decimals when ANumerique, else the letter 64 + ANumero. Number 1
// first appends "_" to ABase, which the caller keeps. ENommagePartie when the suffix alone is
// longer than ALongueurMax.
void SuffixerNom(String& ABase, int32_t ANumero, bool ANumerique, int32_t ALongueurMax, String& ANom);

// A name that no part of the partition bears, derived from the prefix (see above).
// ENommagePartie after 1000 names tried.
void NomPartieUnique(TBaseXiBrv* ABase, const String& APrefixe, uint32_t APartition, String& ANom);

// The predefined partition a name designates (compared without case): halving, one third / two
// thirds, girls / boys; GAPAutre for any other name.
TypeGenreGenerationAutomatiquePartie GenreGenerationDeNomPartition(TBaseXiBrv* ABase, const String& ANom);
