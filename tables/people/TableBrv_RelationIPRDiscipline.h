#pragma once
// The disciplines each pedagogical inspector covers.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDiscipline;
class TXiInspecteurPedagogique;

struct TypeRelationInspecteurDiscipline {
    uint32_t Ident;
    uint32_t NumeroInspecteur;
    uint32_t NumeroDiscipline;
};
TLX_RECORD(TypeRelationInspecteurDiscipline, Ident, NumeroInspecteur, NumeroDiscipline)

class TXiRelationInspecteurDiscipline_Base : public TXiClientServeur<TypeRelationInspecteurDiscipline> {
    TLX_CLASS(TXiRelationInspecteurDiscipline_Base, TXiClientServeur<TypeRelationInspecteurDiscipline>)
public:
    TXiRelationInspecteurDiscipline_Base(TXiDiscipline* ADisciplines, TXiInspecteurPedagogique* AInspecteurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationInspecteurDiscipline>* IndexInspecteurDiscipline; // unique
    TIndexComparaison<TypeRelationInspecteurDiscipline>* IndexDisciplineInspecteur;

protected:
    TXiDiscipline* FDisciplines;
    TXiInspecteurPedagogique* FInspecteurs;
};

class TXiRelationInspecteurDiscipline : public TXiRelationInspecteurDiscipline_Base {
    TLX_CLASS(TXiRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline_Base)
public:
    using TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationInspecteurDiscipline(FDisciplines, FInspecteurs);
    }

    // In ascending discipline number.
    std::vector<uint32_t> NumerosRelationsDeLInspecteur(uint32_t ANumeroInspecteur);
    // In ascending inspector number.
    std::vector<uint32_t> NumerosRelationsDeLaDiscipline(uint32_t ANumeroDiscipline);
};
