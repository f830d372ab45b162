#pragma once
// The activities outside teaching hours of a teacher, with the time given to each. The
// reserved teacher may not be named.

#include "data/valuetypes/Duree.h"
#include "tables/pattern/TablePattern.h"
#include "tables/remaining/TableBrv_AHE.h"

#include <vector>

class TXiProfesseur;

struct TypeRelationProfAHE {
    uint32_t Ident;
    uint32_t NumeroAHE;
    uint32_t NumeroProfesseur;
    TypeDuree DureeAHE;
};
TLX_RECORD(TypeRelationProfAHE, Ident, NumeroAHE, NumeroProfesseur, DureeAHE)

class TXiRelationProfAHE_Base : public TXiClientServeur<TypeRelationProfAHE> {
    TLX_CLASS(TXiRelationProfAHE_Base, TXiClientServeur<TypeRelationProfAHE>)
public:
    TXiRelationProfAHE_Base(TXiAHE* AAHE, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationProfAHE>* IndexProfesseurAHE; // unique
    TIndexComparaison<TypeRelationProfAHE>* IndexAHE;

protected:
    TXiAHE* FAHE;
    TXiProfesseur* FProfesseurs;
};

class TXiRelationProfAHE : public TXiRelationProfAHE_Base {
    TLX_CLASS(TXiRelationProfAHE, TXiRelationProfAHE_Base)
public:
    using TXiRelationProfAHE_Base::TXiRelationProfAHE_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationProfAHE(FAHE, FProfesseurs); }

    std::vector<uint32_t> NumerosProfesseursDAHE(uint32_t AAHE) {
        return NumerosParChamp(IndexAHE, &TypeRelationProfAHE::NumeroAHE, AAHE);
    }
    // By activity.
    std::vector<uint32_t> NumerosAHEDeProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseurAHE, &TypeRelationProfAHE::NumeroProfesseur, AProfesseur);
    }
    uint32_t RelationPourProfEtAHE(uint32_t AProfesseur, uint32_t AAHE);

    // The total time of the teacher's activities of that genre; links whose activity is
    // missing count for nothing.
    TypeDuree DureeAHEDeGenre(uint32_t AProfesseur, TypeGenreAHE AGenre);
    TypeDuree DureeAHEEtablissement(uint32_t AProfesseur) { return DureeAHEDeGenre(AProfesseur, Etablissement); }
    TypeDuree DureeAHEAcademie(uint32_t AProfesseur) { return DureeAHEDeGenre(AProfesseur, Academie); }
};
