#pragma once
// The exit regimes of pupils, one per code. The regime of the empty code is the default one:
// the table remembers it, and it is neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

struct TypeRegimeSortie {
    uint32_t Ident;
    String Code;
    String Description;
};
TLX_RECORD(TypeRegimeSortie, Ident, Code, Description)

class TXiRegimeSortie_Base : public TXiClientServeur<TypeRegimeSortie> {
    TLX_CLASS(TXiRegimeSortie_Base, TXiClientServeur<TypeRegimeSortie>)
public:
    TXiRegimeSortie_Base() { IndexCode = DeclarerIndex(true, {u"Code"}); }

    TIndexComparaison<TypeRegimeSortie>* IndexCode; // unique
};

class TXiRegimeSortie : public TXiRegimeSortie_Base {
    TLX_CLASS(TXiRegimeSortie, TXiRegimeSortie_Base)
public:
    TXiRegimeSortie();

    bool EstModifiable(uint32_t ANumero) override {
        return ANumero != FNumeroRegimeSortieParDefaut || ANumero == 0;
    }
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
    // Also forgets the default regime.
    void Vider() override;

    // 0 while none; follows the base's transactions.
    uint32_t NumeroRegimeSortieParDefaut() const { return FNumeroRegimeSortieParDefaut; }
    void SetNumeroRegimeSortieParDefaut(uint32_t ANumero);
    // Finds the regime of the empty code or (unless only looking) creates it, with an empty
    // description; remembers it (0 when none).
    uint32_t TrouverOuCreerRegimeSortieParDefaut(bool ARechercheSeule);

private:
    uint32_t FNumeroRegimeSortieParDefaut = 0;
};
