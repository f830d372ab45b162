#pragma once
// A paged storage of 32-bit values used as a stack (last in, first out) or as a queue, and
// the process-wide stack of current base numbers.

#include "foundation/rtl/Object.h"

#include <cstdint>
#include <vector>

class TStockage : public TObject {
    TLX_CLASS(TStockage, TObject)
public:
    static constexpr uint32_t TaillePage = 10;

    explicit TStockage(bool AStockageFILO) : StockageFILO(AStockageFILO) {}

    // Grows by one page when the values no longer fit.
    void Add(uint32_t AValeur);
    // Appends AAutre's values in their stored order; nothing when either storage is null.
    void Add(const TStockage* AAutre);
    bool Encore() const { return Nombre > 0; }
    uint32_t Len() const { return Nombre; }
    // The last value added (stack) or the first (queue); 0 when empty, which callers tell
    // from a stored 0 by testing Encore first. Shrinks by one page when one is left unused.
    uint32_t Extraire();
    // Releases the table; the storage starts again empty.
    void Vider();

    uint32_t GetNbPages() const { return NbPages; }
    bool GetStockageFILO() const { return StockageFILO; }

private:
    void Redimensionner(uint32_t ANbPages);

    uint32_t Nombre = 0;
    uint32_t NbPages = 0;
    std::vector<uint32_t> FTableStockage; // NbPages * TaillePage values
    bool StockageFILO;
};

class TPile : public TStockage {
    TLX_CLASS(TPile, TStockage)
public:
    TPile() : TStockage(true) {}
};

// The number, in the list of open bases, of the base of tables the code currently works
// on. Process-wide, main thread only.
extern uint32_t NumeroBaseCourante;

uint32_t SetNumeroBaseCourante(uint32_t N);
// Pushes the current number before the code switches to another base.
void EmpilerNumeroBaseCourante();
// Pops into NumeroBaseCourante; False, with nothing changed, when the stack is empty.
bool DepilerNumeroBaseCourante();
