#include "foundation/memory/Stockage.h"

#include <algorithm>

TLX_CLASS_IMPL(TStockage)
TLX_CLASS_IMPL(TPile)

void TStockage::Redimensionner(uint32_t ANbPages) {
    NbPages = ANbPages;
    FTableStockage.resize(size_t(ANbPages) * TaillePage);
    FTableStockage.shrink_to_fit();
}

void TStockage::Add(uint32_t AValeur) {
    if (Nombre + 1 > NbPages * TaillePage) Redimensionner(NbPages + 1);
    FTableStockage[Nombre++] = AValeur;
}

void TStockage::Add(const TStockage* AAutre) {
    if (!AAutre) return;
    const uint32_t n = AAutre->Nombre; // read once: AAutre may be this storage
    for (uint32_t i = 0; i < n; ++i) Add(AAutre->FTableStockage[i]);
}

uint32_t TStockage::Extraire() {
    if (Nombre == 0) return 0;
    uint32_t valeur;
    if (StockageFILO) {
        valeur = FTableStockage[Nombre - 1];
    } else {
        valeur = FTableStockage[0];
        std::copy(FTableStockage.begin() + 1, FTableStockage.begin() + Nombre, FTableStockage.begin());
    }
    --Nombre;
    if (NbPages * TaillePage - TaillePage >= Nombre) Redimensionner(NbPages - 1);
    return valeur;
}

void TStockage::Vider() {
    if (Nombre == 0) return;
    FTableStockage.clear();
    FTableStockage.shrink_to_fit();
    Nombre = 0;
    NbPages = 0;
}

uint32_t NumeroBaseCourante = 0;

namespace {
TPile& PileNumerosBase() {
    static TPile pile;
    return pile;
}
} // namespace

uint32_t SetNumeroBaseCourante(uint32_t N) {
    NumeroBaseCourante = N;
    return N;
}

void EmpilerNumeroBaseCourante() {
    PileNumerosBase().Add(NumeroBaseCourante);
}

bool DepilerNumeroBaseCourante() {
    TPile& pile = PileNumerosBase();
    if (!pile.Encore()) return false;
    NumeroBaseCourante = pile.Extraire();
    return true;
}
