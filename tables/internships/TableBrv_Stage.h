#pragma once
// The internships: one pupil in one company on a topic, in a session of this year or of a
// past year and in answer to an offer when there is one, with the agreement's texts.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiEntreprise;
class TXiOffreDeStage;
class TXiSessionDeStage;
class TXiSessionDeStageHistorique;
class TXiSujetDeStage;

// The state of an internship on a date (older stored layouts keep it too).
enum TypeEtatStage : uint8_t { ST_AVenir, ST_EnCours, ST_Interrompu, ST_Termine };
TLX_ENUM(TypeEtatStage, ST_AVenir, ST_EnCours, ST_Interrompu, ST_Termine)

struct TypeStage {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroSessionDeStage; // 0 for none
    uint32_t NumeroOffreDeStage;   // 0 for none
    uint32_t NumeroEntreprise;
    uint32_t NumeroSujetDeStage;
    String SujetDetaille;
    String ModalitesConcertation;
    String Objectifs;
    String ActivitesPrevues;
    String CompetencesVisees;
    String ModalitesEvaluation;
    String Commentaire;
    bool SignatureConvention;
    TDateTime DateInterruption;            // 0 for none
    uint32_t NumeroSessionStageHistorique; // 0 for none
};
TLX_RECORD(TypeStage, Ident, NumeroEleve, NumeroSessionDeStage, NumeroOffreDeStage, NumeroEntreprise,
           NumeroSujetDeStage, SujetDetaille, ModalitesConcertation, Objectifs, ActivitesPrevues,
           CompetencesVisees, ModalitesEvaluation, Commentaire, SignatureConvention, DateInterruption,
           NumeroSessionStageHistorique)

// What the table receives, in the alphabetical order of the tables' names.
struct TypeTablesStage {
    TXiEleve* Eleves = nullptr;
    TXiEntreprise* Entreprises = nullptr;
    TXiOffreDeStage* Offres = nullptr;
    TXiSessionDeStage* Sessions = nullptr;
    TXiSessionDeStageHistorique* SessionsHistoriques = nullptr;
    TXiSujetDeStage* Sujets = nullptr;
};

class TXiStage_Base : public TXiClientServeur<TypeStage> {
    TLX_CLASS(TXiStage_Base, TXiClientServeur<TypeStage>)
public:
    explicit TXiStage_Base(const TypeTablesStage& ATables);

    void DeclarerReferencements() override;
    const TypeTablesStage& Tables() const { return FTables; }

    TIndexComparaison<TypeStage>* IndexSessionEleve;
    TIndexComparaison<TypeStage>* IndexEntreprise;
    TIndexComparaison<TypeStage>* IndexOffre;
    TIndexComparaison<TypeStage>* IndexEleve;
    TIndexComparaison<TypeStage>* IndexSessionHistorique;
    TIndexComparaison<TypeStage>* IndexSujet;

protected:
    TypeTablesStage FTables;
};

class TXiStage : public TXiStage_Base {
    TLX_CLASS(TXiStage, TXiStage_Base)
public:
    using TXiStage_Base::TXiStage_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiStage(FTables); }

    std::vector<uint32_t> StagesDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleve, &TypeStage::NumeroEleve, AEleve);
    }
    // By pupil.
    std::vector<uint32_t> StagesDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionEleve, &TypeStage::NumeroSessionDeStage, ASession);
    }
    std::vector<uint32_t> StagesDeLEntreprise(uint32_t AEntreprise) {
        return NumerosParChamp(IndexEntreprise, &TypeStage::NumeroEntreprise, AEntreprise);
    }
    std::vector<uint32_t> StagesDeLOffre(uint32_t AOffre) {
        return NumerosParChamp(IndexOffre, &TypeStage::NumeroOffreDeStage, AOffre);
    }
    std::vector<uint32_t> StagesDeLaSessionHistorique(uint32_t ASession) {
        return NumerosParChamp(IndexSessionHistorique, &TypeStage::NumeroSessionStageHistorique, ASession);
    }
    std::vector<uint32_t> StagesDuSujet(uint32_t ASujet) {
        return NumerosParChamp(IndexSujet, &TypeStage::NumeroSujetDeStage, ASujet);
    }
};
