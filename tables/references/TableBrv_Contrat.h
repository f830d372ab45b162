#pragma once
// The contracts of the national administration's structures, one per code, with a default
// contract (the one of the empty code), which cannot be deleted.

#include "tables/pattern/TablePattern.h"

struct TypeContrat {
    uint32_t Ident;
    String Code;
    String CodeGestion;
    String LabelCourt;
    String LabelLong;
};
TLX_RECORD(TypeContrat, Ident, Code, CodeGestion, LabelCourt, LabelLong)

class TXiContrat : public TXiClientServeur<TypeContrat> {
    TLX_CLASS(TXiContrat, TXiClientServeur<TypeContrat>)
public:
    TXiContrat();

    bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroContratParDefaut; }
    // Also forgets the default contract.
    void Vider() override;
    // What the table keeps when it takes over another: the default contract.
    void ReprendreEtat(const TXiContrat& AAutre) { FNumeroContratParDefaut = AAutre.FNumeroContratParDefaut; }

    // The contract of that code (ignoring case); 0 when none.
    uint32_t ChercherParCode(const String& ACode);
    // 0 until the default contract is found or made; follows the base's transactions.
    uint32_t NumeroContratParDefaut() const { return FNumeroContratParDefaut; }
    // Finds the contract of the empty code, or (unless only looking) creates it; remembers
    // its number (0 when none).
    uint32_t TrouverOuCreerContratParDefaut(bool ARechercheSeule);

    TIndexComparaison<TypeContrat>* IndexCode; // unique

private:
    uint32_t FNumeroContratParDefaut = 0;
};
