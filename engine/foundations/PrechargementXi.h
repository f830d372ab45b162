#pragma once
// Asks the processor for an article's record ahead of its reading. A walk over the courses or
// links of a resource meets records scattered over the whole base: asked for together, before
// the walk reads them one by one, their loads from memory overlap instead of following one
// another. Nothing is read from the record, and a number that is no article is passed over.
//
//     for (const auto& e : liens) PrechargerRecord(cours, e.Cours, 128);
//     for (const auto& e : liens) ... read cours->RecordDe(e.Cours)

#include "data/xi/Xi.h"

#include <cstddef>
#include <cstdint>

// The lines that hold the record's first AOctets (at most 256), wherever in a line it starts.
inline void PrechargerRecord(const TXi* ATable, uint32_t ANumero, size_t AOctets) {
    if (!ATable->Existe(ANumero)) return;
    const uintptr_t debut = reinterpret_cast<uintptr_t>(ATable->RecordDe(ANumero));
    const uintptr_t fin = debut + (AOctets < 256 ? AOctets : 256);
    for (uintptr_t ligne = debut & ~uintptr_t(63); ligne < fin; ligne += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(ligne));
}
