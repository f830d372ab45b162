#pragma once
// Asks the processor for an article's record ahead of its reading. A walk over the courses or
// links of a resource meets records scattered over the whole base: asked for together, before
// the walk reads them one by one, their loads from memory overlap instead of following one
// another. Nothing is read from the record, and a number that is no article is passed over.
//
//     for (const auto& e : liens) PrechargerRecord(cours, e.Cours, sizeof(TypeCours));
//     for (const auto& e : liens) ... read cours->RecordDe(e.Cours)

#include "data/xi/Xi.h"

#include <cstddef>
#include <cstdint>

// The first AOctets of the record (at most four cache lines).
inline void PrechargerRecord(const TXi* ATable, uint32_t ANumero, size_t AOctets) {
    if (!ATable->Existe(ANumero)) return;
    const char* record = static_cast<const char*>(ATable->RecordDe(ANumero));
    for (size_t o = 0; o < AOctets && o < 256; o += 64) __builtin_prefetch(record + o);
}
