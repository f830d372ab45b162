#pragma once
// The links of the administration's class parts: a part belongs to its division
// (tgr_ClassePartie, NumeroGroupe a division) and composes groups (tgr_GroupeComposante,
// NumeroGroupe a group). The group side's table is the one the base associates with the genre.

#include "tables/mirrors/Type_GenreRelationRessourceGEP.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDivisionGEP;
class TXiGroupeGEP;

struct TypeRelationGroupeDivisionGEP {
    uint32_t Ident;
    TypeGenreRelationRessourceGEP GenreRelationRessourceGEP;
    uint32_t NumeroGroupe;   // a division or a group, by the genre
    uint32_t NumeroDivision; // the class part
};
TLX_RECORD(TypeRelationGroupeDivisionGEP, Ident, GenreRelationRessourceGEP, NumeroGroupe, NumeroDivision)

class TXiRelationGroupeDivisionGEP_Base : public TXiClientServeur<TypeRelationGroupeDivisionGEP> {
    TLX_CLASS(TXiRelationGroupeDivisionGEP_Base, TXiClientServeur<TypeRelationGroupeDivisionGEP>)
public:
    TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP* ADivisions, TXiGroupeGEP* AGroupes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationGroupeDivisionGEP>* IndexGenreGroupeDivision; // unique
    TIndexComparaison<TypeRelationGroupeDivisionGEP>* IndexGenreDivisionGroupe;
    TIndexComparaison<TypeRelationGroupeDivisionGEP>* IndexDivision;

protected:
    TXiDivisionGEP* FDivisions;
    TXiGroupeGEP* FGroupes;
};

class TXiRelationGroupeDivisionGEP : public TXiRelationGroupeDivisionGEP_Base {
    TLX_CLASS(TXiRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP_Base)
public:
    using TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationGroupeDivisionGEP(FDivisions, FGroupes);
    }

    // The links of a part, of both genres.
    std::vector<uint32_t> NumerosParDivision(uint32_t APartie) {
        return NumerosParChamp(IndexDivision, &TypeRelationGroupeDivisionGEP::NumeroDivision, APartie);
    }
    // The links of that genre whose group side is that number, in part order.
    std::vector<uint32_t> NumerosParGenreEtGroupe(uint32_t AGroupe, TypeGenreRelationRessourceGEP AGenre);
    std::vector<uint32_t> NumerosLiensDeGroupe(uint32_t AGroupe) {
        return NumerosParGenreEtGroupe(AGroupe, tgr_GroupeComposante);
    }
    // The parts of a division, in ascending number.
    std::vector<uint32_t> PartiesDeDivision(uint32_t ADivision);
    // The division of a part; 0 for a whole division.
    uint32_t DivisionDePartie(uint32_t APartie);
    // Ascending, once each.
    std::vector<uint32_t> PartiesDeGroupe(uint32_t AGroupe);
    // The groups the division's parts compose, ascending, once each.
    std::vector<uint32_t> GroupesDeDivision(uint32_t ADivision);
};
