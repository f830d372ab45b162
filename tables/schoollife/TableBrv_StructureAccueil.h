#pragma once
// The host structures that receive excluded pupils: a unique name and an address.

#include "tables/pattern/TablePattern.h"

class TXiCoordonnees;

struct TypeStructureAccueil {
    uint32_t Ident;
    String Nom;                 // unique
    uint32_t NumeroCoordonnees; // 0 for none
};
TLX_RECORD(TypeStructureAccueil, Ident, Nom, NumeroCoordonnees)

class TXiStructureAccueil_Base : public TXiClientServeur<TypeStructureAccueil> {
    TLX_CLASS(TXiStructureAccueil_Base, TXiClientServeur<TypeStructureAccueil>)
public:
    explicit TXiStructureAccueil_Base(TXiCoordonnees* ACoordonnees);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeStructureAccueil>* IndexNom; // unique
    TIndexComparaison<TypeStructureAccueil>* IndexCoordonnees;

protected:
    TXiCoordonnees* FCoordonnees;
};

class TXiStructureAccueil : public TXiStructureAccueil_Base {
    TLX_CLASS(TXiStructureAccueil, TXiStructureAccueil_Base)
public:
    using TXiStructureAccueil_Base::TXiStructureAccueil_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiStructureAccueil(FCoordonnees); }
};
