#pragma once
// The engine's cursor discipline: a routine that moves the current article of a table saves it
// first and puts it back on every way out, exceptions included.
//
//     TSauvegardeCourant s(base->XiCours());
//     base->XiCours()->GestionCourant()->Acceder(n);   // ... put back when s goes

#include "data/xi/XiCourant.h"

class TSauvegardeCourant {
public:
    explicit TSauvegardeCourant(TXiCourant* ATable) : FGestion(ATable->GestionCourant()) { FGestion->Sauver(); }
    ~TSauvegardeCourant() {
        if (FGestion) FGestion->Restaurer();
    }
    TSauvegardeCourant(const TSauvegardeCourant&) = delete;
    TSauvegardeCourant& operator=(const TSauvegardeCourant&) = delete;

    // Drops the saved article and leaves ANumero current instead.
    void LaisserCourant(uint32_t ANumero) {
        FGestion->Restaurer();
        FGestion->Acceder(ANumero);
        FGestion = nullptr;
    }

private:
    TGestionCourant_* FGestion;
};
