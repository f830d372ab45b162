#pragma once
// The internship offers of companies: kind, topic and number of places.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEntreprise;
class TXiSujetDeStage;
class TXiTypeDeStage;

struct TypeOffreDeStage {
    uint32_t Ident;
    uint32_t NumeroEntreprise;
    uint32_t NumeroTypeDeStage;
    uint32_t NumeroSujetDeStage;
    String SujetDetaille;
    String Commentaire;
    int32_t Nombre; // internships offered
};
TLX_RECORD(TypeOffreDeStage, Ident, NumeroEntreprise, NumeroTypeDeStage, NumeroSujetDeStage, SujetDetaille,
           Commentaire, Nombre)

class TXiOffreDeStage_Base : public TXiClientServeur<TypeOffreDeStage> {
    TLX_CLASS(TXiOffreDeStage_Base, TXiClientServeur<TypeOffreDeStage>)
public:
    TXiOffreDeStage_Base(TXiEntreprise* AEntreprises, TXiSujetDeStage* ASujets,
                         TXiTypeDeStage* ATypesDeStage);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeOffreDeStage>* IndexEntrepriseType;
    TIndexComparaison<TypeOffreDeStage>* IndexTypeEntreprise;
    TIndexComparaison<TypeOffreDeStage>* IndexSujet;

protected:
    TXiEntreprise* FEntreprises;
    TXiSujetDeStage* FSujets;
    TXiTypeDeStage* FTypesDeStage;
};

class TXiOffreDeStage : public TXiOffreDeStage_Base {
    TLX_CLASS(TXiOffreDeStage, TXiOffreDeStage_Base)
public:
    using TXiOffreDeStage_Base::TXiOffreDeStage_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiOffreDeStage(FEntreprises, FSujets, FTypesDeStage);
    }

    // By kind.
    std::vector<uint32_t> OffresDeLEntreprise(uint32_t AEntreprise) {
        return NumerosParChamp(IndexEntrepriseType, &TypeOffreDeStage::NumeroEntreprise, AEntreprise);
    }
    // By company.
    std::vector<uint32_t> OffresDuTypeDeStage(uint32_t ATypeDeStage) {
        return NumerosParChamp(IndexTypeEntreprise, &TypeOffreDeStage::NumeroTypeDeStage, ATypeDeStage);
    }
    std::vector<uint32_t> OffresDuSujet(uint32_t ASujet) {
        return NumerosParChamp(IndexSujet, &TypeOffreDeStage::NumeroSujetDeStage, ASujet);
    }
};
