#pragma once
// The elements of a pillar at a stage, ranked within the pillar and stage. An element may be
// modified or deleted exactly when its pillar may.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeElementPilierDeCompetence {
    uint32_t Ident;
    uint32_t NumeroPilierDeCompetence;
    uint32_t NumeroPalier;
    int32_t Ordre; // rank among the elements of the pillar at the stage
    String CodeReference;
    String Libelle;
    bool DepuisXML; // written by the import of the competence reference
};
TLX_RECORD(TypeElementPilierDeCompetence, Ident, NumeroPilierDeCompetence, NumeroPalier, Ordre, CodeReference,
           Libelle, DepuisXML)

class TXiElementPilierDeCompetence_Base : public TXiClientServeur<TypeElementPilierDeCompetence> {
    TLX_CLASS(TXiElementPilierDeCompetence_Base, TXiClientServeur<TypeElementPilierDeCompetence>)
public:
    TXiElementPilierDeCompetence_Base(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeElementPilierDeCompetence>* IndexPilierPalierOrdre; // unique
    TIndexComparaison<TypeElementPilierDeCompetence>* IndexPilier;
    TIndexComparaison<TypeElementPilierDeCompetence>* IndexPalier;

protected:
    TXiPalier* FPaliers;
    TXiPilierDeCompetence* FPiliers;
};

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
    TLX_CLASS(TXiElementPilierDeCompetence, TXiElementPilierDeCompetence_Base)
public:
    using TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiElementPilierDeCompetence(FPaliers, FPiliers);
    }
    // Those of the element's pillar (asked for existing elements).
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    uint32_t ChercherElement(uint32_t APilier, uint32_t APalier, int32_t AOrdre);
    std::vector<uint32_t> NumerosElementsDuPalier(uint32_t APalier);
    std::vector<uint32_t> NumerosElementsDuPilier(uint32_t APilier);
    // The elements of the pillar at the stage, by rank.
    std::vector<uint32_t> NumerosElementsDePilierEtPalier(uint32_t APilier, uint32_t APalier);
};
