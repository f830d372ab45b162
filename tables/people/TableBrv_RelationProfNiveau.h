#pragma once
// The levels a teacher wishes to teach, ranked, with the most classes he may have there, those
// he has and the time taught. The reserved teacher may not be named.

#include "data/valuetypes/Duree.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiNiveau;
class TXiProfesseur;

struct TypeRelationProfNiveau {
    uint32_t Ident;
    uint32_t NumeroProf;
    uint32_t NumeroNiveau;
    int32_t Ordre; // rank among the teacher's levels
    int32_t NombreMaxClasses;
    int32_t NombreClasses;
    TypeDuree DureeNiveau;
    bool CreationManuelle;
};
TLX_RECORD(TypeRelationProfNiveau, Ident, NumeroProf, NumeroNiveau, Ordre, NombreMaxClasses, NombreClasses,
           DureeNiveau, CreationManuelle)

class TXiRelationProfNiveau_Base : public TXiClientServeur<TypeRelationProfNiveau> {
    TLX_CLASS(TXiRelationProfNiveau_Base, TXiClientServeur<TypeRelationProfNiveau>)
public:
    TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationProfNiveau>* IndexProfNiveau; // unique
    TIndexComparaison<TypeRelationProfNiveau>* IndexNiveauOrdreProf;
    TIndexComparaison<TypeRelationProfNiveau>* IndexProfOrdreNiveau;

protected:
    TXiNiveau* FNiveaux;
    TXiProfesseur* FProfesseurs;
};

class TXiRelationProfNiveau : public TXiRelationProfNiveau_Base {
    TLX_CLASS(TXiRelationProfNiveau, TXiRelationProfNiveau_Base)
public:
    using TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationProfNiveau(FNiveaux, FProfesseurs); }

    // The rank the services give to the links they make by default.
    static constexpr int32_t OrdreParDefaut() { return 2; }

    std::vector<uint32_t> NumerosProfesseursDeNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveauOrdreProf, &TypeRelationProfNiveau::NumeroNiveau, ANiveau);
    }
    std::vector<uint32_t> NumerosNiveauxDeProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfOrdreNiveau, &TypeRelationProfNiveau::NumeroProf, AProfesseur);
    }
    uint32_t RelationPourProfEtNiveau(uint32_t AProfesseur, uint32_t ANiveau);
};
