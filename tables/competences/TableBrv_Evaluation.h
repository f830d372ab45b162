#pragma once
// The competence evaluations of the current year: a test that a teacher or a staff member
// sets for a teaching service, a class or a group. Each carries a GUID that identifies it
// across bases and exports, made new for every default article and kept unique.

#include "data/valuetypes/GenreIndividu.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Guid.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiService;

struct TypeEvaluation {
    uint32_t Ident;
    TGUID IdentifiantGUID;           // unique
    TypeGenreIndividu GenreIndividu; // kind of the author
    uint32_t NumeroIndividu;         // the author, in the table of its kind
    uint32_t NumeroService;          // 0 for none
    String Libelle;
    TypeGenreRessource GenreRessource; // kind of the resource evaluated without a service
    uint32_t NumeroRessource;          // a class or a group, 0 for none
    uint32_t NumeroMatiere;            // 0 for none
    String Descriptif;
    TDateTime DateValidation;
    bool AcquiseParDefaut;
    bool EstExtrait; // in the current extraction, the subset lists show
    TDateTime DatePublication;
    bool Prive; // private to its author
};
TLX_RECORD(TypeEvaluation, Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, NumeroService, Libelle,
           GenreRessource, NumeroRessource, NumeroMatiere, Descriptif, DateValidation, AcquiseParDefaut,
           EstExtrait, DatePublication, Prive)

class TXiEvaluation_Base : public TXiClientServeur<TypeEvaluation> {
    TLX_CLASS(TXiEvaluation_Base, TXiClientServeur<TypeEvaluation>)
public:
    // The classes, groups, staff and teachers are reached through the genres of the base.
    TXiEvaluation_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes, TXiClientServeur_* AMatieres,
                       TXiClientServeur_* APersonnels, TXiClientServeur_* AProfesseurs,
                       TXiService* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeEvaluation>* IndexGUID; // unique
    TIndexComparaison<TypeEvaluation>* IndexServiceLibelle;
    TIndexComparaison<TypeEvaluation>* IndexExtraitServiceLibelle; // the extraction first
    TIndexComparaison<TypeEvaluation>* IndexIndividuLibelle;
    TIndexComparaison<TypeEvaluation>* IndexRessource;
    TIndexComparaison<TypeEvaluation>* IndexMatiere;

protected:
    TXiClientServeur_* FClasses;
    TXiClientServeur_* FGroupes;
    TXiClientServeur_* FMatieres;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FProfesseurs;
    TXiService* FServices;
};

class TXiEvaluation : public TXiEvaluation_Base {
    TLX_CLASS(TXiEvaluation, TXiEvaluation_Base)
public:
    using TXiEvaluation_Base::TXiEvaluation_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiEvaluation(FClasses, FGroupes, FMatieres, FPersonnels, FProfesseurs, FServices);
    }
    // A new GUID each time; written by a teacher, on a class, in the extraction.
    void RemplirArticleDefaut(TypeEvaluation& ARecord) override;

    uint32_t ChercherParGUID(const TGUID& AGUID);
    // By title.
    std::vector<uint32_t> NumerosEvaluationsDuService(uint32_t AService);
    std::vector<uint32_t> NumerosEvaluationsDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre);
    // Those whose own resource is that one.
    std::vector<uint32_t> NumerosEvaluationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
    std::vector<uint32_t> NumerosEvaluationsDeLaMatiere(uint32_t AMatiere);
    // The services of the class (group services too), each one's evaluations by title.
    std::vector<uint32_t> NumerosEvaluationsDeLaClasse(uint32_t AClasse);
    // Validated in [ADebut, AFin], bounds included, ascending.
    std::vector<uint32_t> NumerosEvaluationsValideesEntre(TDateTime ADebut, TDateTime AFin);

    // While another evaluation than AEvaluation carries the record's GUID, a new one.
    void RendreGUIDUnique(uint32_t AEvaluation, TypeEvaluation& ARecord);
    // Its own resource, else its service's group, else its service's class. False (and a
    // class 0) for a missing evaluation or service, or when no resource is found.
    bool RessourceDeLEvaluation(uint32_t AEvaluation, TypeGenreRessource& AGenre, uint32_t& ARessource);
    // A staff member's evaluation of a class: that class; a teacher's: its service's class;
    // else 0.
    uint32_t ClasseDeLEvaluation(uint32_t AEvaluation);
    // The same with groups.
    uint32_t GroupeDeLEvaluation(uint32_t AEvaluation);

private:
    uint32_t RessourceSelonAuteur(uint32_t AEvaluation, TypeGenreRessource AGenre);
};
