#pragma once
// The observations written about pupils: a type (required), the author by kind, the pupil
// (required), when, a comment and the punishment given with it.

#include "data/valuetypes/GenreIndividu.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/schoollife/TableBrv_Observation.h"

#include <vector>

class TXiEleve;
class TXiPersonnel;
class TXiProfesseur;
class TXiPunition;

struct TypeObservationProfesseurEleve {
    uint32_t Ident;
    uint32_t NumeroObservation;
    TypeGenreIndividu GenreIndividu;
    uint32_t NumeroIndividu; // 0 for none
    uint32_t NumeroEleve;
    TDateTime DTObservation;
    String Commentaire;
    bool PublicationWeb;
    TDateTime DTVisuWeb;
    uint32_t NumeroPunition; // 0 for none
};
TLX_RECORD(TypeObservationProfesseurEleve, Ident, NumeroObservation, GenreIndividu, NumeroIndividu,
           NumeroEleve, DTObservation, Commentaire, PublicationWeb, DTVisuWeb, NumeroPunition)

class TXiObservationProfesseurEleve_Base : public TXiClientServeur<TypeObservationProfesseurEleve> {
    TLX_CLASS(TXiObservationProfesseurEleve_Base, TXiClientServeur<TypeObservationProfesseurEleve>)
public:
    // The staff and teachers are reached through the genre association of the author's kind.
    TXiObservationProfesseurEleve_Base(TXiEleve* AEleves, TXiObservation* AObservations,
                                       TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                       TXiPunition* APunitions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeObservationProfesseurEleve>* IndexDateEleve;
    TIndexComparaison<TypeObservationProfesseurEleve>* IndexEleve;
    TIndexComparaison<TypeObservationProfesseurEleve>* IndexObservation;
    TIndexComparaison<TypeObservationProfesseurEleve>* IndexIndividu;
    TIndexComparaison<TypeObservationProfesseurEleve>* IndexPunition;

protected:
    TXiEleve* FEleves;
    TXiObservation* FObservations;
    TXiPersonnel* FPersonnels;
    TXiProfesseur* FProfesseurs;
    TXiPunition* FPunitions;
};

class TXiObservationProfesseurEleve : public TXiObservationProfesseurEleve_Base {
    TLX_CLASS(TXiObservationProfesseurEleve, TXiObservationProfesseurEleve_Base)
public:
    using TXiObservationProfesseurEleve_Base::TXiObservationProfesseurEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiObservationProfesseurEleve(FEleves, FObservations, FPersonnels, FProfesseurs,
                                                 FPunitions);
    }

    std::vector<uint32_t> ObservationsDEleve(uint32_t ANumero) {
        return NumerosParChamp(IndexEleve, &TypeObservationProfesseurEleve::NumeroEleve, ANumero);
    }
    std::vector<uint32_t> ObservationsDeType(uint32_t ANumero) {
        return NumerosParChamp(IndexObservation, &TypeObservationProfesseurEleve::NumeroObservation, ANumero);
    }
    std::vector<uint32_t> ObservationsDePunition(uint32_t ANumero) {
        return NumerosParChamp(IndexPunition, &TypeObservationProfesseurEleve::NumeroPunition, ANumero);
    }
    std::vector<uint32_t> ObservationsDIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenre);
    // The pupil's observations whose day lies in ADebut..AFin (whole days).
    TypeEnsembleCardinal ObservationsDEleveEntre(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin);
    // Those whose type has the genre.
    TypeEnsembleCardinal ObservationsDEleveDeGenreEntre(uint32_t ANumeroEleve, TypeGenreObservationVS AGenre,
                                                        TDateTime ADebut, TDateTime AFin);
    // The smallest number among the pupil's faulty-book observations of ADate's day; 0 when none.
    uint32_t DefautDeCarnetDEleveLeJour(uint32_t ANumeroEleve, TDateTime ADate);
};
