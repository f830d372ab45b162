#pragma once

#include "data/xi/Xi.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// A scratch record of a table (a search key, a copy being corrected), given back to the table
// whatever happens.
class TTamponXi {
public:
    explicit TTamponXi(TXi* ATable, bool AZero = true)
        : FTable(ATable), FRecord(ATable->ObtenirTampon(AZero)) {}
    ~TTamponXi() { FTable->RendreTampon(FRecord, true); }
    TTamponXi(const TTamponXi&) = delete;
    TTamponXi& operator=(const TTamponXi&) = delete;

    void* Record() const { return FRecord; }
    void Ecrire(int32_t APosition, const void* AValeur, size_t ATaille) {
        std::memcpy(static_cast<char*>(FRecord) + APosition, AValeur, ATaille);
    }

private:
    TXi* FTable;
    void* FRecord;
};
