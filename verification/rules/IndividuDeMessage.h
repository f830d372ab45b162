#pragma once
// The person a letter or SMS sent is addressed to or about, by its kind (an ordinal of
// TypeGenreIndividuMessage) and its number in the table the base files under that kind.

#include "data/xi/BaseXi.h"

class TIndividuDeMessage : public TClasseNonInstanciable {
    TLX_CLASS(TIndividuDeMessage, TClasseNonInstanciable)
public:
    // False for 0 and for a kind outside the enumeration (no table is looked up then); true for
    // a kind under which the base files no table, whose numbers nothing can check.
    static bool Existe(const TBaseXi* ABaseXi, int32_t AGenre, uint32_t ANumero);
};
