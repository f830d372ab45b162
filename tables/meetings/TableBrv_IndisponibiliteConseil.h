#pragma once
// The spans of places at which a class council may not be held.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiConseilDeClasse;

struct TypeIndisponibiliteConseil {
    uint32_t Ident;
    uint32_t NumeroConseil;
    uint32_t PlaceDebut;
    uint32_t PlaceFin; // the last place of the span
};
TLX_RECORD(TypeIndisponibiliteConseil, Ident, NumeroConseil, PlaceDebut, PlaceFin)

class TXiIndisponibiliteConseil_Base : public TXiClientServeur<TypeIndisponibiliteConseil> {
    TLX_CLASS(TXiIndisponibiliteConseil_Base, TXiClientServeur<TypeIndisponibiliteConseil>)
public:
    explicit TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* AConseils);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeIndisponibiliteConseil>* IndexConseilFin;

protected:
    TXiConseilDeClasse* FConseils;
};

class TXiIndisponibiliteConseil : public TXiIndisponibiliteConseil_Base {
    TLX_CLASS(TXiIndisponibiliteConseil, TXiIndisponibiliteConseil_Base)
public:
    using TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiIndisponibiliteConseil(FConseils); }

    // By last place.
    std::vector<uint32_t> IndisponibilitesDuConseil(uint32_t AConseil) {
        return NumerosParChamp(IndexConseilFin, &TypeIndisponibiliteConseil::NumeroConseil, AConseil);
    }
    // The spans whose council belongs to the council session, by number.
    std::vector<uint32_t> IndisponibilitesDeLaSession(uint32_t ASession) const;
};
