#pragma once
// The events a school-life summons deals with: a lateness, an absence, an observation or a
// punishment, named by genre (behaviour names no record).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAbsenceEleve;
class TXiConvocationVieScolaire;
class TXiObservationProfesseurEleve;
class TXiPunition;
class TXiRetard;

enum TypeGenreConvocationVieScolaire : uint8_t {
    CVS_Retard,
    CVS_Absence,
    CVS_Observation,
    CVS_Punition,
    CVS_Comportement
};
TLX_ENUM(TypeGenreConvocationVieScolaire, CVS_Retard, CVS_Absence, CVS_Observation, CVS_Punition,
         CVS_Comportement)

struct TypeConvocationVieScolaireEvenement {
    uint32_t Ident;
    uint32_t NumeroConvocationVS;
    TypeGenreConvocationVieScolaire GenreConvocationVS;
    uint32_t NumeroGenreVS; // in the table of the genre, 0 for none
};
TLX_RECORD(TypeConvocationVieScolaireEvenement, Ident, NumeroConvocationVS, GenreConvocationVS, NumeroGenreVS)

class TXiConvocationVieScolaireEvenement_Base : public TXiClientServeur<TypeConvocationVieScolaireEvenement> {
    TLX_CLASS(TXiConvocationVieScolaireEvenement_Base, TXiClientServeur<TypeConvocationVieScolaireEvenement>)
public:
    // The records are reached through the genre association of the event's genre.
    TXiConvocationVieScolaireEvenement_Base(TXiAbsenceEleve* AAbsences,
                                            TXiConvocationVieScolaire* AConvocations,
                                            TXiObservationProfesseurEleve* AObservations,
                                            TXiPunition* APunitions, TXiRetard* ARetards);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeConvocationVieScolaireEvenement>* IndexConvocationGenre;
    TIndexComparaison<TypeConvocationVieScolaireEvenement>* IndexGenreEnregistrement;

protected:
    TXiAbsenceEleve* FAbsences;
    TXiConvocationVieScolaire* FConvocations;
    TXiObservationProfesseurEleve* FObservations;
    TXiPunition* FPunitions;
    TXiRetard* FRetards;
};

class TXiConvocationVieScolaireEvenement : public TXiConvocationVieScolaireEvenement_Base {
    TLX_CLASS(TXiConvocationVieScolaireEvenement, TXiConvocationVieScolaireEvenement_Base)
public:
    using TXiConvocationVieScolaireEvenement_Base::TXiConvocationVieScolaireEvenement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiConvocationVieScolaireEvenement(FAbsences, FConvocations, FObservations, FPunitions,
                                                      FRetards);
    }

    // By genre.
    std::vector<uint32_t> EvenementsDeConvocation(uint32_t ANumeroConvocationVS) {
        return NumerosParChamp(IndexConvocationGenre,
                               &TypeConvocationVieScolaireEvenement::NumeroConvocationVS,
                               ANumeroConvocationVS);
    }
    std::vector<uint32_t> EvenementsDEnregistrement(uint32_t ANumeroGenreVS,
                                                    TypeGenreConvocationVieScolaire AGenre);
};
