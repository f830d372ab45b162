#pragma once
// A pupil's result on a competence, within one of the pupil's validations, with the person
// who gave it.

#include "data/valuetypes/GenreIndividu.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeRelationEleveCompetence {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroCompetence;
    uint32_t NumeroRelationElevePilier; // the validation
    uint32_t NumeroNiveauDAcquisition;  // 0 for none
    TDateTime DateEvaluation;
    TDate DateVerrou;
    bool Importee;
    TypeGenreIndividu GenreIndividu; // kind of the person who gave the result
    uint32_t NumeroIndividu;         // 0 for none
};
TLX_RECORD(TypeRelationEleveCompetence, Ident, NumeroEleve, NumeroCompetence, NumeroRelationElevePilier,
           NumeroNiveauDAcquisition, DateEvaluation, DateVerrou, Importee, GenreIndividu, NumeroIndividu)

class TXiRelationEleveCompetence_Base : public TXiClientServeur<TypeRelationEleveCompetence> {
    TLX_CLASS(TXiRelationEleveCompetence_Base, TXiClientServeur<TypeRelationEleveCompetence>)
public:
    // The persons are reached through the genres of the base.
    TXiRelationEleveCompetence_Base(TXiClientServeur_* ACompetences, TXiClientServeur_* AEleves,
                                    TXiClientServeur_* ANiveaux, TXiClientServeur_* APersonnels,
                                    TXiClientServeur_* APersonnelsHistoriques,
                                    TXiClientServeur_* AProfesseurs,
                                    TXiClientServeur_* AProfesseursHistoriques,
                                    TXiClientServeur_* AValidations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEleveCompetence>* IndexEleveCompetenceValidation; // unique
    TIndexComparaison<TypeRelationEleveCompetence>* IndexCompetenceEleve;
    TIndexComparaison<TypeRelationEleveCompetence>* IndexValidationEleveCompetence;
    TIndexComparaison<TypeRelationEleveCompetence>* IndexNiveau;
    TIndexComparaison<TypeRelationEleveCompetence>* IndexIndividu;

protected:
    TXiClientServeur_* FCompetences;
    TXiClientServeur_* FEleves;
    TXiClientServeur_* FNiveaux;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FPersonnelsHistoriques;
    TXiClientServeur_* FProfesseurs;
    TXiClientServeur_* FProfesseursHistoriques;
    TXiClientServeur_* FValidations;
};

class TXiRelationEleveCompetence : public TXiRelationEleveCompetence_Base {
    TLX_CLASS(TXiRelationEleveCompetence, TXiRelationEleveCompetence_Base)
public:
    using TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEleveCompetence(FCompetences, FEleves, FNiveaux, FPersonnels,
                                              FPersonnelsHistoriques, FProfesseurs, FProfesseursHistoriques,
                                              FValidations);
    }

    uint32_t ChercherResultat(uint32_t AEleve, uint32_t ACompetence, uint32_t AValidation);
    // By pupil.
    std::vector<uint32_t> NumerosResultatsDeLaCompetence(uint32_t ACompetence) {
        return NumerosParChamp(IndexCompetenceEleve, &TypeRelationEleveCompetence::NumeroCompetence,
                               ACompetence);
    }
    // By pupil, competence.
    std::vector<uint32_t> NumerosResultatsDeLaValidation(uint32_t AValidation) {
        return NumerosParChamp(IndexValidationEleveCompetence,
                               &TypeRelationEleveCompetence::NumeroRelationElevePilier, AValidation);
    }
    std::vector<uint32_t> NumerosResultatsDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeRelationEleveCompetence::NumeroNiveauDAcquisition, ANiveau);
    }
    std::vector<uint32_t> NumerosResultatsDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre);
    // Those the person gave on a date in [ADebut, AFin], bounds included, ascending.
    std::vector<uint32_t> NumerosResultatsDeLIndividuEntre(uint32_t AIndividu, TypeGenreIndividu AGenre,
                                                           TDateTime ADebut, TDateTime AFin);
};
