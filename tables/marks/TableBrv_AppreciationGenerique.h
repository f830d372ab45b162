#pragma once
// The predefined comment texts of a family, of one teacher or of none.

#include "tables/pattern/TablePattern.h"

class TXiFamilleGenerique;
class TXiProfesseur;

struct TypeAppreciationGenerique {
    uint32_t Ident;
    uint32_t NumeroFamilleGenerique;
    String Libelle;
    uint32_t NumeroProfesseur; // 0 for none
};
TLX_RECORD(TypeAppreciationGenerique, Ident, NumeroFamilleGenerique, Libelle, NumeroProfesseur)

class TXiAppreciationGenerique_Base : public TXiClientServeur<TypeAppreciationGenerique> {
    TLX_CLASS(TXiAppreciationGenerique_Base, TXiClientServeur<TypeAppreciationGenerique>)
public:
    TXiAppreciationGenerique_Base(TXiFamilleGenerique* AFamilles, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeAppreciationGenerique>* IndexFamilleProfesseurLibelle; // unique
    TIndexComparaison<TypeAppreciationGenerique>* IndexProfesseur;

protected:
    TXiFamilleGenerique* FFamilles;
    TXiProfesseur* FProfesseurs;
};

class TXiAppreciationGenerique : public TXiAppreciationGenerique_Base {
    TLX_CLASS(TXiAppreciationGenerique, TXiAppreciationGenerique_Base)
public:
    using TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAppreciationGenerique(FFamilles, FProfesseurs);
    }

    // By teacher, then text.
    std::vector<uint32_t> AppreciationsGeneriquesDeLaFamille(uint32_t AFamille) {
        return NumerosParChamp(IndexFamilleProfesseurLibelle,
                               &TypeAppreciationGenerique::NumeroFamilleGenerique, AFamille);
    }
    std::vector<uint32_t> AppreciationsGeneriquesDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseur, &TypeAppreciationGenerique::NumeroProfesseur, AProfesseur);
    }
};
