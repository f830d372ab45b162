#pragma once
// The subject groups that make up a school exam, in their order, with the test's code,
// coefficient and flags. An exam holds a subject group once.

#include "tables/pattern/TablePattern.h"

class TXiExamenScolaire;
class TXiMetaMatiere;

struct TypeRelationExamenScolaireMetaMatiere {
    uint32_t Ident;
    uint32_t NumeroExamenScolaire;
    uint32_t NumeroMetaMatiere;
    uint32_t Ordre;
    String CodeEpreuve;
    uint16_t Coefficient;
    bool Facultatif;
    bool NonCalculee; // not counted in the computed result
};
TLX_RECORD(TypeRelationExamenScolaireMetaMatiere, Ident, NumeroExamenScolaire, NumeroMetaMatiere, Ordre,
           CodeEpreuve, Coefficient, Facultatif, NonCalculee)

class TXiRelationExamenScolaireMetaMatiere_Base
    : public TXiClientServeur<TypeRelationExamenScolaireMetaMatiere> {
    TLX_CLASS(TXiRelationExamenScolaireMetaMatiere_Base,
              TXiClientServeur<TypeRelationExamenScolaireMetaMatiere>)
public:
    TXiRelationExamenScolaireMetaMatiere_Base(TXiExamenScolaire* AExamens, TXiMetaMatiere* AMetaMatieres);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationExamenScolaireMetaMatiere>* IndexExamenMetaMatiere; // unique
    TIndexComparaison<TypeRelationExamenScolaireMetaMatiere>* IndexExamenOrdre;
    TIndexComparaison<TypeRelationExamenScolaireMetaMatiere>* IndexMetaMatiere;

protected:
    TXiExamenScolaire* FExamens;
    TXiMetaMatiere* FMetaMatieres;
};

class TXiRelationExamenScolaireMetaMatiere : public TXiRelationExamenScolaireMetaMatiere_Base {
    TLX_CLASS(TXiRelationExamenScolaireMetaMatiere, TXiRelationExamenScolaireMetaMatiere_Base)
public:
    using TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationExamenScolaireMetaMatiere(FExamens, FMetaMatieres);
    }

    // By Ordre, then article number.
    std::vector<uint32_t> LiensDExamen(uint32_t AExamen) {
        return NumerosParChamp(IndexExamenOrdre, &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire,
                               AExamen);
    }
    std::vector<uint32_t> LiensDeMetaMatiere(uint32_t AMetaMatiere) {
        return NumerosParChamp(IndexMetaMatiere, &TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere,
                               AMetaMatiere);
    }
    uint32_t LienExamenMetaMatiere(uint32_t AExamen, uint32_t AMetaMatiere);
    // Ascending subject groups.
    std::vector<uint32_t> MetaMatieresDExamen(uint32_t AExamen);
    // Ascending exams, each once.
    std::vector<uint32_t> ExamensDeMetaMatiere(uint32_t AMetaMatiere);
};
