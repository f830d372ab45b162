#pragma once
// The kinds of constraint between two subjects of a class, which kinds may be stacked on one
// ordered pair of subjects, and the labels of the delays of an imposed succession.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

class TChaineRessource;

enum TypeIncompatibiliteMatiereClasse : uint8_t {
    MemeDemiJournee,     // same half-day
    MemeJournee,         // same day
    DeuxJours,           // two days
    SuccessionInterdite, // subject 2 may not follow subject 1
    MaxHDemiJournee,     // at most MaxHeures hours per half-day
    MaxHJournee,         // at most MaxHeures hours per day
    OrdreHebdo,          // order of the two subjects in the week
    SuccessionImposee,   // subject 2 follows subject 1 after GenreSuccessionImposee
    Rien                 // no constraint
};
TLX_ENUM(TypeIncompatibiliteMatiereClasse, MemeDemiJournee, MemeJournee, DeuxJours, SuccessionInterdite,
         MaxHDemiJournee, MaxHJournee, OrdreHebdo, SuccessionImposee, Rien)
using TypeIncompatibilitesMatiereClasse = TSet<TypeIncompatibiliteMatiereClasse>;

enum TypeGenreSuccessionImposee : uint8_t { gsiAucune, gsiDemiJournee, gsiJplus1 };
TLX_ENUM(TypeGenreSuccessionImposee, gsiAucune, gsiDemiJournee, gsiJplus1)

// The kinds in which the order of the two subjects matters; in every other kind (A, B) and
// (B, A) state the same constraint.
inline constexpr TypeIncompatibilitesMatiereClasse IncompatibilitesOrientees{SuccessionInterdite, OrdreHebdo,
                                                                            SuccessionImposee};

// The labels of the delays, indexed by TypeGenreSuccessionImposee: resource strings (a language
// module translates them), the short label of gsiAucune empty.
struct TLibellesSuccessionImposee {
    const TChaineRessource* Libelles[3]; // null: the empty text
    String operator[](TypeGenreSuccessionImposee AGenre) const;
};
extern const TLibellesSuccessionImposee LibellesCourtsSuccessionImposee;
extern const TLibellesSuccessionImposee LibellesLongsSuccessionImposee;

// Whether a constraint of kind B may be added to a pair of subjects (same class, same order)
// that already carries one of kind A. Symmetric except for Rien: nothing may be added to Rien,
// while Rien may be added to MemeJournee or DeuxJours.
bool IncompatibilitesCumulables(TypeIncompatibiliteMatiereClasse A, TypeIncompatibiliteMatiereClasse B);
