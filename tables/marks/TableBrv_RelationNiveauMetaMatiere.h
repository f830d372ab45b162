#pragma once
// The subject groups a level uses, at a place in the level's display order.

#include "tables/pattern/TablePattern.h"

class TXiMetaMatiere;
class TXiNiveau;

struct TypeRelationNiveauMetaMatiere {
    uint32_t Ident;
    uint32_t NumeroNiveau;
    uint32_t NumeroMetaMatiere;
    uint32_t Ordre;
    bool EstAffiche;
};
TLX_RECORD(TypeRelationNiveauMetaMatiere, Ident, NumeroNiveau, NumeroMetaMatiere, Ordre, EstAffiche)

class TXiRelationNiveauMetaMatiere_Base : public TXiClientServeur<TypeRelationNiveauMetaMatiere> {
    TLX_CLASS(TXiRelationNiveauMetaMatiere_Base, TXiClientServeur<TypeRelationNiveauMetaMatiere>)
public:
    TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationNiveauMetaMatiere>* IndexMetaMatiereNiveau; // unique
    TIndexComparaison<TypeRelationNiveauMetaMatiere>* IndexNiveauAfficheOrdre;
    TIndexComparaison<TypeRelationNiveauMetaMatiere>* IndexNiveauOrdreIdent;

protected:
    TXiMetaMatiere* FMetaMatieres;
    TXiNiveau* FNiveaux;
};

class TXiRelationNiveauMetaMatiere : public TXiRelationNiveauMetaMatiere_Base {
    TLX_CLASS(TXiRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere_Base)
public:
    using TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationNiveauMetaMatiere(FMetaMatieres, FNiveaux);
    }
    // Shown, first in the order.
    void RemplirArticleDefaut(TypeRelationNiveauMetaMatiere& ARecord) override;

    uint32_t NumeroDeRelation(uint32_t AMetaMatiere, uint32_t ANiveau);
    std::vector<uint32_t> RelationsDeLaMetaMatiere(uint32_t AMetaMatiere) {
        return NumerosParChamp(IndexMetaMatiereNiveau, &TypeRelationNiveauMetaMatiere::NumeroMetaMatiere,
                               AMetaMatiere);
    }
    // In display order: by Ordre, then persistent identifier.
    std::vector<uint32_t> RelationsDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveauOrdreIdent, &TypeRelationNiveauMetaMatiere::NumeroNiveau, ANiveau);
    }
};
