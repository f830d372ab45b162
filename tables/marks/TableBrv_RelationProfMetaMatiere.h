#pragma once
// The teachers attached to a subject group for a level, with four figures the table stores
// without interpreting them.

#include "tables/pattern/TablePattern.h"

class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;

struct TypeRelationProfMetaMatiere {
    uint32_t Ident;
    uint32_t NumeroProfesseur;
    uint32_t NumeroMetaMatiere;
    uint32_t NumeroNiveau;
    uint32_t Moyennes;
    uint32_t EcartsSup;
    uint32_t EcartsInf;
    uint32_t Coefficients;
};
TLX_RECORD(TypeRelationProfMetaMatiere, Ident, NumeroProfesseur, NumeroMetaMatiere, NumeroNiveau, Moyennes,
           EcartsSup, EcartsInf, Coefficients)

class TXiRelationProfMetaMatiere_Base : public TXiClientServeur<TypeRelationProfMetaMatiere> {
    TLX_CLASS(TXiRelationProfMetaMatiere_Base, TXiClientServeur<TypeRelationProfMetaMatiere>)
public:
    TXiRelationProfMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                                    TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationProfMetaMatiere>* IndexMetaMatiereNiveauProf; // unique
    TIndexComparaison<TypeRelationProfMetaMatiere>* IndexMetaMatiereProfNiveau;
    TIndexComparaison<TypeRelationProfMetaMatiere>* IndexNiveauProfMetaMatiere;
    TIndexComparaison<TypeRelationProfMetaMatiere>* IndexProfMetaMatiere;

protected:
    TXiMetaMatiere* FMetaMatieres;
    TXiNiveau* FNiveaux;
    TXiProfesseur* FProfesseurs;
};

class TXiRelationProfMetaMatiere : public TXiRelationProfMetaMatiere_Base {
    TLX_CLASS(TXiRelationProfMetaMatiere, TXiRelationProfMetaMatiere_Base)
public:
    using TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationProfMetaMatiere(FMetaMatieres, FNiveaux, FProfesseurs);
    }

    uint32_t NumeroDeRelation(uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t AProfesseur);
    std::vector<uint32_t> RelationsDeLaMetaMatiere(uint32_t AMetaMatiere) {
        return NumerosParChamp(IndexMetaMatiereProfNiveau, &TypeRelationProfMetaMatiere::NumeroMetaMatiere,
                               AMetaMatiere);
    }
    std::vector<uint32_t> RelationsDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveauProfMetaMatiere, &TypeRelationProfMetaMatiere::NumeroNiveau,
                               ANiveau);
    }
    std::vector<uint32_t> RelationsDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfMetaMatiere, &TypeRelationProfMetaMatiere::NumeroProfesseur,
                               AProfesseur);
    }
};
