#pragma once
// Tolerant searches of names: the searched text, folded to plain ASCII letters, positions a
// walk of a name index, and a row is accepted when its name equals the searched text
// ignoring case, accents and surrounding blanks.
//
//     uint32_t n = ChercherParNomTolerant<TypePays, &TypePays::Nom>(IndexNom, u"Etats-Unis");

#include "tables/pattern/TablePattern.h"

// The text trimmed, in lower case, with its accents dropped: the key that positions the walk
// (a name index compares ignoring case, so the folded key sorts just before the accented
// names; trimmed, since blanks around the searched text do not count).
String CleRechercheTolerante(StringView ANom);
// Equal ignoring case, accents and the blanks (characters up to U+0020) at both ends.
bool NomsEquivalents(StringView A, StringView B);

using TypeNomDeRecord = const String& (*)(const void* ARecord);

// The walk of AIndex from the key record ACle on its first field; the number of its first
// row when that row's name (ANomDe) is equivalent to ANom, else 0. With AUniqueSeulement, 0
// also when the next row of the walk bears an equivalent name (the name is ambiguous).
uint32_t ChercherPremierTolerant(TIndexComparaison_* AIndex, const void* ACle, TypeNomDeRecord ANomDe,
                                 StringView ANom, bool AUniqueSeulement = false);

template <class T, String T::*Champ>
uint32_t ChercherParNomTolerant(TIndexComparaison<T>* AIndex, StringView ANom) {
    T cle{};
    cle.*Champ = CleRechercheTolerante(ANom);
    return ChercherPremierTolerant(
        AIndex, &cle, [](const void* R) -> const String& { return static_cast<const T*>(R)->*Champ; }, ANom);
}
