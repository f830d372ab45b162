#pragma once
// Tolerant searches of names: the searched text, folded to plain ASCII letters, positions a
// walk of a name index, and a row is accepted when its name equals the searched text
// ignoring case, accents, which apostrophe is written and surrounding blanks.
//
//     uint32_t n = ChercherParNomTolerant<TypePays, &TypePays::Nom>(IndexNom, u"Etats-Unis");

#include "tables/pattern/TablePattern.h"

#include <span>
#include <vector>

// The text trimmed, in lower case, with its accents dropped: the key that positions the walk
// (a name index compares ignoring case, so the folded key sorts just before the accented
// names; trimmed, since blanks around the searched text do not count). Its apostrophes are
// kept as written: a typographic one folded to "?" would start the walk before every name
// that has one at that place, not at the name searched.
String CleRechercheTolerante(StringView ANom);
// The keys of the spellings a name may be held under, one per apostrophe form (as written,
// straight, typographic), each once: a straight apostrophe sorts as if absent, a typographic
// one as a sign, so the two spellings of one name lie apart in an index.
std::vector<String> ClesRechercheTolerante(StringView ANom);
// Equal ignoring case, accents, which apostrophe is written ("l’Haÿ" pasted, "l'Haÿ" typed)
// and the blanks (characters up to U+0020) at both ends.
bool NomsEquivalents(StringView A, StringView B);

using TypeNomDeRecord = const String& (*)(const void* ARecord);

// The walk of AIndex from the key record ACle on its first field; the number of its first
// row when that row's name (ANomDe) is equivalent to ANom, else 0. With AUniqueSeulement, 0
// also when the next row of the walk bears an equivalent name (the name is ambiguous).
uint32_t ChercherPremierTolerant(TIndexComparaison_* AIndex, const void* ACle, TypeNomDeRecord ANomDe,
                                 StringView ANom, bool AUniqueSeulement = false);
// The same from each key record of ACles in turn (one per spelling): the first walk's row
// found; with AUniqueSeulement, 0 when the walks meet two rows of equivalent names.
uint32_t ChercherPremierTolerant(TIndexComparaison_* AIndex, std::span<const void* const> ACles,
                                 TypeNomDeRecord ANomDe, StringView ANom, bool AUniqueSeulement = false);

template <class T, String T::*Champ>
uint32_t ChercherParNomTolerant(TIndexComparaison<T>* AIndex, StringView ANom) {
    std::vector<T> cles;
    for (String& cle : ClesRechercheTolerante(ANom)) {
        cles.emplace_back();
        cles.back().*Champ = std::move(cle);
    }
    std::vector<const void*> pointeurs;
    for (const T& cle : cles) pointeurs.push_back(&cle);
    return ChercherPremierTolerant(
        AIndex, pointeurs, [](const void* R) -> const String& { return static_cast<const T*>(R)->*Champ; }, ANom);
}
