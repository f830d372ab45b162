#pragma once
// The people of the establishment an observation on a pupil is addressed to: the person is
// named by its kind and its number in the table of that kind (0 allowed).

#include "data/valuetypes/GenreIndividu.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeRelationObservationProfesseur {
    uint32_t Ident;
    uint32_t NumeroObservation;
    TypeGenreIndividu GenreIndividu;
    uint32_t NumeroIndividu; // in the table of GenreIndividu
};
TLX_RECORD(TypeRelationObservationProfesseur, Ident, NumeroObservation, GenreIndividu, NumeroIndividu)

class TXiRelationObservationProfesseur_Base : public TXiClientServeur<TypeRelationObservationProfesseur> {
    TLX_CLASS(TXiRelationObservationProfesseur_Base, TXiClientServeur<TypeRelationObservationProfesseur>)
public:
    TXiRelationObservationProfesseur_Base(TXiClientServeur_* AObservations, TXiClientServeur_* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationObservationProfesseur>* IndexIndividuGenreObservation; // unique
    TIndexComparaison<TypeRelationObservationProfesseur>* IndexObservation;

protected:
    TXiClientServeur_* FObservations;
    TXiClientServeur_* FProfesseurs;
};

class TXiRelationObservationProfesseur : public TXiRelationObservationProfesseur_Base {
    TLX_CLASS(TXiRelationObservationProfesseur, TXiRelationObservationProfesseur_Base)
public:
    using TXiRelationObservationProfesseur_Base::TXiRelationObservationProfesseur_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationObservationProfesseur(FObservations, FProfesseurs);
    }

    std::vector<uint32_t> NumerosRelationsDObservation(uint32_t AObservation) {
        return NumerosParChamp(IndexObservation, &TypeRelationObservationProfesseur::NumeroObservation,
                               AObservation);
    }
    // The links addressing observations to that teacher (not to a person of another kind with
    // the same number).
    std::vector<uint32_t> NumerosObservationsDeProfesseur(uint32_t AProfesseur);
};
