#pragma once
// The subject groups a pupil takes, through a given subject or not.

#include "tables/pattern/TablePattern.h"

class TXiEleve;
class TXiMatiere;
class TXiMetaMatiere;

struct TypeRelationMetaMatiereEleve {
    uint32_t Ident;
    uint32_t NumeroMetaMatiere;
    uint32_t NumeroEleve;
    uint32_t NumeroMatiere; // 0 for none
};
TLX_RECORD(TypeRelationMetaMatiereEleve, Ident, NumeroMetaMatiere, NumeroEleve, NumeroMatiere)

class TXiRelationMetaMatiereEleve_Base : public TXiClientServeur<TypeRelationMetaMatiereEleve> {
    TLX_CLASS(TXiRelationMetaMatiereEleve_Base, TXiClientServeur<TypeRelationMetaMatiereEleve>)
public:
    TXiRelationMetaMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationMetaMatiereEleve>* IndexMetaMatiereMatiereEleve; // unique
    TIndexComparaison<TypeRelationMetaMatiereEleve>* IndexEleve;
    TIndexComparaison<TypeRelationMetaMatiereEleve>* IndexMatiere;

protected:
    TXiEleve* FEleves;
    TXiMatiere* FMatieres;
    TXiMetaMatiere* FMetaMatieres;
};

class TXiRelationMetaMatiereEleve : public TXiRelationMetaMatiereEleve_Base {
    TLX_CLASS(TXiRelationMetaMatiereEleve, TXiRelationMetaMatiereEleve_Base)
public:
    using TXiRelationMetaMatiereEleve_Base::TXiRelationMetaMatiereEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationMetaMatiereEleve(FEleves, FMatieres, FMetaMatieres);
    }

    std::vector<uint32_t> RelationsDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleve, &TypeRelationMetaMatiereEleve::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> RelationsDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeRelationMetaMatiereEleve::NumeroMatiere, AMatiere);
    }
    std::vector<uint32_t> RelationsDeLaMetaMatiere(uint32_t AMetaMatiere) {
        return NumerosParChamp(IndexMetaMatiereMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMetaMatiere,
                               AMetaMatiere);
    }
    // Whatever the subject, in index order.
    std::vector<uint32_t> RelationsDeLEleveDansLaMetaMatiere(uint32_t AMetaMatiere, uint32_t AEleve);
};
