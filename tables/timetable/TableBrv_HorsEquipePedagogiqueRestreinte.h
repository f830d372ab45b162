#pragma once
// The teachers left out of the restricted teaching team of a class: the restricted team is the
// class's teaching team less these teachers. A teacher is left out of a class once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiProfesseur;

struct TypeHorsEquipePedagogiqueRestreinte {
    uint32_t Ident;
    uint32_t NumeroProfesseur;
    uint32_t NumeroClasse;
};
TLX_RECORD(TypeHorsEquipePedagogiqueRestreinte, Ident, NumeroProfesseur, NumeroClasse)

class TXiHorsEquipePedagogiqueRestreinte_Base : public TXiClientServeur<TypeHorsEquipePedagogiqueRestreinte> {
    TLX_CLASS(TXiHorsEquipePedagogiqueRestreinte_Base, TXiClientServeur<TypeHorsEquipePedagogiqueRestreinte>)
public:
    TXiHorsEquipePedagogiqueRestreinte_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeHorsEquipePedagogiqueRestreinte>* IndexProfesseurClasse; // unique
    TIndexComparaison<TypeHorsEquipePedagogiqueRestreinte>* IndexClasse;

    std::vector<uint32_t> NumerosExclusionsDeLaClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClasse, &TypeHorsEquipePedagogiqueRestreinte::NumeroClasse, AClasse);
    }
    std::vector<uint32_t> NumerosExclusionsDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseurClasse, &TypeHorsEquipePedagogiqueRestreinte::NumeroProfesseur,
                               AProfesseur);
    }
    std::vector<uint32_t> ProfesseursHorsEquipeDeLaClasse(uint32_t AClasse);

protected:
    TXiClasse* FClasses;
    TXiProfesseur* FProfesseurs;
};

class TXiHorsEquipePedagogiqueRestreinte : public TXiHorsEquipePedagogiqueRestreinte_Base {
    TLX_CLASS(TXiHorsEquipePedagogiqueRestreinte, TXiHorsEquipePedagogiqueRestreinte_Base)
public:
    using TXiHorsEquipePedagogiqueRestreinte_Base::TXiHorsEquipePedagogiqueRestreinte_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiHorsEquipePedagogiqueRestreinte(FClasses, FProfesseurs);
    }
};
