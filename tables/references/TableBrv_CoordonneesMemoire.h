#pragma once
// The addresses read from the national administration's pupil files, which the mirrored
// pupils point at. Several rows may carry one ident; a new row allows nothing.

#include "tables/references/TableBrv_Coordonnees.h"

class TXiCoordonneesMemoire_Base : public TXiClientServeur<TypeCoordonnees> {
    TLX_CLASS(TXiCoordonneesMemoire_Base, TXiClientServeur<TypeCoordonnees>)
public:
    TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiPays* APays, TXiVille* AVilles);

    void DeclarerReferencements() override { DeclarerReferencementsLieux(*this, FLieux); }
    const TypeTablesLieux& Lieux() const { return FLieux; }

    TIndexComparaison<TypeCoordonnees>* IndexDepartement;
    TIndexComparaison<TypeCoordonnees>* IndexPays;
    TIndexComparaison<TypeCoordonnees>* IndexVille;

private:
    TypeTablesLieux FLieux;
};

class TXiCoordonneesMemoire : public TXiCoordonneesMemoire_Base {
    TLX_CLASS(TXiCoordonneesMemoire, TXiCoordonneesMemoire_Base)
public:
    using TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiCoordonneesMemoire(Lieux().Departements, Lieux().Pays, Lieux().Villes);
    }

    // The addresses pointing at the place, in ascending number.
    std::vector<uint32_t> NumerosParPays(uint32_t ANumeroPays) {
        return NumerosCoordonneesPar(IndexPays, &TypeCoordonnees::NumeroPays, ANumeroPays);
    }
    std::vector<uint32_t> NumerosParVille(uint32_t ANumeroVille) {
        return NumerosCoordonneesPar(IndexVille, &TypeCoordonnees::NumeroVille, ANumeroVille);
    }
};
