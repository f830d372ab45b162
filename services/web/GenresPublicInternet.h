#pragma once
// The tables an audience member of a published item is found in, one per kind of audience.

#include "data/valuetypes/GenreEspace.h"
#include "data/xi/XiClientServeur.h"

#include <vector>

class TBaseXiBrv;

class TGenresPublicInternet {
public:
    TGenresPublicInternet() = delete;

    // Indexed by the kind.
    static std::vector<TXiClientServeur_*> Tables(TBaseXiBrv* ABase);
    // The member must be 0 or an article of its kind's table; a kind beyond the enumeration is
    // refused "Valeur hors limites" (it names no table a reader knows).
    static void VerifierPublic(TBaseXiBrv* ABase, TypeGenreInternetPublic AGenre, uint32_t ANumeroPublic);
};
