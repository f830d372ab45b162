#pragma once
// The sub-items that refine a competence, ranked within it, or stand alone without one. Labels
// are unique per competence (and among the lone ones), codes unique when given.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCompetence;

struct TypeSousItem {
    uint32_t Ident;
    uint32_t NumeroCompetence; // 0 for none
    String Libelle;
    String Code;               // empty for none
    uint32_t NumeroProfesseur; // who made it, 0 for none (not checked)
    uint32_t NumeroPersonnel;  // who made it, 0 for none (not checked)
    bool EstReferenceParBO;    // defined by an official text
    int32_t Ordre;             // rank among the competence's sub-items
    bool Optionnel;
    String IdSousItem; // identifier in the reference, unique (the empty one too)
    bool DepuisXML;    // written by the import of the competence reference
};
TLX_RECORD(TypeSousItem, Ident, NumeroCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel,
           EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML)

class TXiSousItem_Base : public TXiClientServeur<TypeSousItem> {
    TLX_CLASS(TXiSousItem_Base, TXiClientServeur<TypeSousItem>)
public:
    explicit TXiSousItem_Base(TXiCompetence* ACompetences);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSousItem>* IndexCompetence;
    TIndexComparaison<TypeSousItem>* IndexLibelleCompetence; // unique
    TIndexComparaison<TypeSousItem>* IndexCode;              // the sub-items with one, unique
    TIndexComparaison<TypeSousItem>* IndexCompetenceOrdre;   // unique
    TIndexComparaison<TypeSousItem>* IndexIdSousItem;        // unique
    TIndexComparaison<TypeSousItem>* IndexOrdre;

protected:
    TXiCompetence* FCompetences;
};

class TXiSousItem : public TXiSousItem_Base {
    TLX_CLASS(TXiSousItem, TXiSousItem_Base)
public:
    using TXiSousItem_Base::TXiSousItem_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSousItem(FCompetences); }
    TypeModeIndexation FiltreIndex(const TypeSousItem& ARecord) override {
        return ARecord.Code.empty() ? modeNonIndexe : modeUnique;
    }

    // 0 at once for an empty code.
    uint32_t ChercherParCode(const String& ACode);
    uint32_t ChercherSousItem(uint32_t ACompetence, int32_t AOrdre);
    uint32_t ChercherParIdSousItem(const String& AIdSousItem);
    // By rank.
    std::vector<uint32_t> NumerosSousItemsDeLaCompetence(uint32_t ACompetence);
    // Competence after competence of the pillar at the stage, each one's by rank.
    std::vector<uint32_t> NumerosSousItemsDePilierEtPalier(uint32_t APilier, uint32_t APalier);
};
