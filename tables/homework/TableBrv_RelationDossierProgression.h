#pragma once
// The folder tree of the progressions: each link makes one folder the son of another, with its
// rank among its father's sons; a folder has at most one father, and one without is a root.
//
// The services keep the links a forest, but links read from a file may close a cycle: every
// walk up the tree remembers the folders it passed and stops on one seen before.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDossierProgression;

struct TypeRelationDossierProgression {
    uint32_t Ident;
    uint32_t NumeroPere;
    uint32_t NumeroFils;
    int32_t Ordre; // among the father's sons
};
TLX_RECORD(TypeRelationDossierProgression, Ident, NumeroPere, NumeroFils, Ordre)

class TXiRelationDossierProgression_Base : public TXiClientServeur<TypeRelationDossierProgression> {
    TLX_CLASS(TXiRelationDossierProgression_Base, TXiClientServeur<TypeRelationDossierProgression>)
public:
    explicit TXiRelationDossierProgression_Base(TXiDossierProgression* ADossiers);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationDossierProgression>* IndexPereFils; // unique
    TIndexComparaison<TypeRelationDossierProgression>* IndexFils;     // unique: one father
    TIndexComparaison<TypeRelationDossierProgression>* IndexPereOrdre;

protected:
    TXiDossierProgression* FDossiers;
};

class TXiRelationDossierProgression : public TXiRelationDossierProgression_Base {
    TLX_CLASS(TXiRelationDossierProgression, TXiRelationDossierProgression_Base)
public:
    using TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationDossierProgression(FDossiers);
    }

    // 0 when none.
    uint32_t NumeroDeRelation(uint32_t APere, uint32_t AFils);
    // 0 for a root folder.
    uint32_t RelationDuFils(uint32_t AFils);
    std::vector<uint32_t> RelationsDuFils(uint32_t AFils) {
        return NumerosParChamp(IndexFils, &TypeRelationDossierProgression::NumeroFils, AFils);
    }
    // By rank.
    std::vector<uint32_t> RelationsDuPere(uint32_t APere) {
        return NumerosParChamp(IndexPereOrdre, &TypeRelationDossierProgression::NumeroPere, APere);
    }
    // 0 for a missing link.
    uint32_t FilsDeRelation(uint32_t ARelation) const {
        return GetArticle(ARelation, 2)->Contenu().NumeroFils;
    }
    uint32_t PereDeRelation(uint32_t ARelation) const {
        return GetArticle(ARelation, 2)->Contenu().NumeroPere;
    }
    int32_t OrdreDeRelation(uint32_t ARelation) const { return GetArticle(ARelation, 2)->Contenu().Ordre; }

    bool EstRacine(uint32_t ADossier) { return RelationDuFils(ADossier) == 0; }
    // 0 for a root folder.
    uint32_t DossierPere(uint32_t ADossier) { return PereDeRelation(RelationDuFils(ADossier)); }
    // By rank.
    std::vector<uint32_t> DossiersFils(uint32_t ADossier);
    // The greatest rank of the folder's sons; 0 when it has none.
    int32_t DernierOrdreDesFils(uint32_t ADossier);
    // The links to the father's sons whose rank is not lower than AOrdre.
    std::vector<uint32_t> RelationsDuPereDepuisOrdre(uint32_t APere, int32_t AOrdre);
    // AAncetre is an ancestor of ADossier (a folder is not its own descendant); False when
    // either is 0, and when the walk up comes back to a folder it passed.
    bool EstDescendantDe(uint32_t ADossier, uint32_t AAncetre);
};
