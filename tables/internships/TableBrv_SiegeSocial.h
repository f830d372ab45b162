#pragma once
// The head offices of companies: address, registration numbers and insurance.

#include "tables/pattern/TablePattern.h"

class TXiCompagnieAssurance;
class TXiCoordonnees;

struct TypeSiegeSocial {
    uint32_t Ident;
    String Nom;
    uint32_t NumeroCoordonnees; // 0 for none
    String NoSIRET;
    String NoURSSAF;
    uint32_t NumeroCompagnieAssurance; // 0 for none
    String PoliceAssurance;
};
TLX_RECORD(TypeSiegeSocial, Ident, Nom, NumeroCoordonnees, NoSIRET, NoURSSAF, NumeroCompagnieAssurance,
           PoliceAssurance)

class TXiSiegeSocial_Base : public TXiClientServeur<TypeSiegeSocial> {
    TLX_CLASS(TXiSiegeSocial_Base, TXiClientServeur<TypeSiegeSocial>)
public:
    TXiSiegeSocial_Base(TXiCompagnieAssurance* ACompagnies, TXiCoordonnees* ACoordonnees);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSiegeSocial>* IndexNom;
    TIndexComparaison<TypeSiegeSocial>* IndexCompagnieAssurance;
    TIndexComparaison<TypeSiegeSocial>* IndexCoordonnees;

protected:
    TXiCompagnieAssurance* FCompagnies;
    TXiCoordonnees* FCoordonnees;
};

class TXiSiegeSocial : public TXiSiegeSocial_Base {
    TLX_CLASS(TXiSiegeSocial, TXiSiegeSocial_Base)
public:
    using TXiSiegeSocial_Base::TXiSiegeSocial_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiSiegeSocial(FCompagnies, FCoordonnees);
    }
};
