#pragma once
// The competences (items) of the pillars' elements, ranked within their element. The import
// of the competence reference compares records without their origin flag to tell whether a
// reference competence changed.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiElementPilierDeCompetence;

struct TypeCompetence {
    uint32_t Ident;
    uint32_t NumeroElementPilierDeCompetence;
    int32_t Ordre; // rank among the element's competences
    String CodeReference;
    String Libelle;
    String IdCompetence; // identifier in the reference, unique (the empty one too)
    bool DepuisXML;      // written by the import of the competence reference
    String IdLPC;        // national identifier, empty when none

    // Every field but DepuisXML.
    friend bool operator==(const TypeCompetence& A, const TypeCompetence& B) {
        return A.Ident == B.Ident && A.NumeroElementPilierDeCompetence == B.NumeroElementPilierDeCompetence &&
               A.Ordre == B.Ordre && A.CodeReference == B.CodeReference && A.Libelle == B.Libelle &&
               A.IdCompetence == B.IdCompetence && A.IdLPC == B.IdLPC;
    }
};
TLX_RECORD(TypeCompetence, Ident, NumeroElementPilierDeCompetence, Ordre, CodeReference, Libelle,
           IdCompetence, DepuisXML, IdLPC)

class TXiCompetence_Base : public TXiClientServeur<TypeCompetence> {
    TLX_CLASS(TXiCompetence_Base, TXiClientServeur<TypeCompetence>)
public:
    explicit TXiCompetence_Base(TXiElementPilierDeCompetence* AElements);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeCompetence>* IndexElementOrdre; // unique
    TIndexComparaison<TypeCompetence>* IndexElementCode;
    TIndexComparaison<TypeCompetence>* IndexIdCompetence; // unique
    TIndexComparaison<TypeCompetence>* IndexIdLPC;        // the competences with one, unique

protected:
    TXiElementPilierDeCompetence* FElements;
};

class TXiCompetence : public TXiCompetence_Base {
    TLX_CLASS(TXiCompetence, TXiCompetence_Base)
public:
    using TXiCompetence_Base::TXiCompetence_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiCompetence(FElements); }
    TypeModeIndexation FiltreIndex(const TypeCompetence& ARecord) override {
        return ARecord.IdLPC.empty() ? modeNonIndexe : modeUnique;
    }
    // Those of the competence's element.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    uint32_t ChercherCompetence(uint32_t AElement, int32_t AOrdre);
    uint32_t ChercherParIdCompetence(const String& AIdCompetence);
    // By rank.
    std::vector<uint32_t> NumerosCompetencesDeLElement(uint32_t AElement);
    // By code of the reference.
    std::vector<uint32_t> NumerosCompetencesParCode(uint32_t AElement);
    // Element after element of the pillar at the stage, each element's by rank.
    std::vector<uint32_t> NumerosCompetencesDePilierEtPalier(uint32_t APilier, uint32_t APalier);
};
