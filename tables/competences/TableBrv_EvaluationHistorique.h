#pragma once
// The competence evaluations kept from past years, tied to a subject and a level of pupils
// instead of a teaching service.

#include "data/valuetypes/GenreIndividu.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Guid.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeEvaluationHistorique {
    uint32_t Ident;
    TGUID IdentifiantGUID;           // unique
    TypeGenreIndividu GenreIndividu; // kind of the author
    uint32_t NumeroIndividu;
    String Libelle;
    String Descriptif;
    uint32_t NumeroMatiere;
    uint32_t NumeroNiveau;     // the level of the pupils evaluated
    uint32_t NumeroMatiereLVE; // a modern-language subject, 0 for none
    TDateTime DateValidation;
    bool EstExtrait;
};
TLX_RECORD(TypeEvaluationHistorique, Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, Libelle,
           Descriptif, NumeroMatiere, NumeroNiveau, NumeroMatiereLVE, DateValidation, EstExtrait)

class TXiEvaluationHistorique_Base : public TXiClientServeur<TypeEvaluationHistorique> {
    TLX_CLASS(TXiEvaluationHistorique_Base, TXiClientServeur<TypeEvaluationHistorique>)
public:
    // The authors are reached through the genres of the base.
    TXiEvaluationHistorique_Base(TXiClientServeur_* AMatieres, TXiClientServeur_* ANiveaux,
                                 TXiClientServeur_* APersonnels, TXiClientServeur_* APersonnelsHistoriques,
                                 TXiClientServeur_* AProfesseurs, TXiClientServeur_* AProfesseursHistoriques);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeEvaluationHistorique>* IndexGUID; // unique
    TIndexComparaison<TypeEvaluationHistorique>* IndexIndividuLibelle;
    TIndexComparaison<TypeEvaluationHistorique>* IndexExtraitLibelle;
    TIndexComparaison<TypeEvaluationHistorique>* IndexMatiere;
    TIndexComparaison<TypeEvaluationHistorique>* IndexMatiereLVE;
    TIndexComparaison<TypeEvaluationHistorique>* IndexNiveau;

protected:
    TXiClientServeur_* FMatieres;
    TXiClientServeur_* FNiveaux;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FPersonnelsHistoriques;
    TXiClientServeur_* FProfesseurs;
    TXiClientServeur_* FProfesseursHistoriques;
};

class TXiEvaluationHistorique : public TXiEvaluationHistorique_Base {
    TLX_CLASS(TXiEvaluationHistorique, TXiEvaluationHistorique_Base)
public:
    using TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiEvaluationHistorique(FMatieres, FNiveaux, FPersonnels, FPersonnelsHistoriques,
                                           FProfesseurs, FProfesseursHistoriques);
    }

    std::vector<uint32_t> NumerosEvaluationsDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeEvaluationHistorique::NumeroMatiere, AMatiere);
    }
    std::vector<uint32_t> NumerosEvaluationsDeLaMatiereLVE(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiereLVE, &TypeEvaluationHistorique::NumeroMatiereLVE, AMatiere);
    }
    std::vector<uint32_t> NumerosEvaluationsDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeEvaluationHistorique::NumeroNiveau, ANiveau);
    }
    // By title.
    std::vector<uint32_t> NumerosEvaluationsDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre);
};
