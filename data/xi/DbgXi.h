#pragma once
// Diagnostic dumps of a table, for a debugger: the names of the row type's fields, and the text
// of the records at a run of ranks of an index. A dump is one memory block:
//
//     +------------------+------------------+------------------------------------------+
//     | EF BE AD DE      | length (uint32)  | entries of a TDebugStream (length bytes) |
//     +------------------+------------------+------------------------------------------+
//
// Records give, per rank, the number's decimal text then each field's text, or the empty
// marker of each field when the rank holds no article. A dump is empty when building it raised.

#include "foundation/objects/ObjetInterfacable.h"

#include <cstdint>

class TIndexXi;
class TXi;

class TDbgXi : public TClasseNonInstanciable {
    TLX_CLASS(TDbgXi, TClasseNonInstanciable)
public:
    static constexpr uint32_t Marqueur = 0xDEADBEEF;

    static TBytes NomsChamps(const TXi* ATable);
    // ANombre ranks from ARangDebut (1-based) of AIndex, the natural index when nil.
    static TBytes Articles(TXi* ATable, int32_t ARangDebut, int32_t ANombre, TIndexXi* AIndex = nullptr);
};
