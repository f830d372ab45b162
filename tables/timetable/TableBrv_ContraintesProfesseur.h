#pragma once
// The teacher constraint sets: one set of timetable-solver limits per teacher. A new set
// starts from the grid: eight mornings and afternoons worked, days shortened by one sequence,
// half-board on the grid's half-board days.

#include "data/settings/TypesCalculateur.h"
#include "tables/pattern/TablePattern.h"

class TParametresGrille;

struct TypeContraintesProfesseur {
    uint32_t Ident;
    bool TravailEnDemiJournee;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles;     // per week
    uint32_t MaxApresMidisTravailles; // per week
    uint32_t JoursLibresGarantis;
    uint32_t DemiJoursLibresGarantis;
    uint32_t JoursEcourtesAuPlusTotGarantis; // days that end early
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis; // days that start late
    uint32_t NombreHeuresEcourteesAuPlusTard;
    TypeJoursSemaine JoursConcernesDemiPension;
};
TLX_RECORD(TypeContraintesProfesseur, Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
           MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles, JoursLibresGarantis,
           DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
           JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)

class TXiContraintesProfesseur_Base : public TXiClientServeur<TypeContraintesProfesseur> {
    TLX_CLASS(TXiContraintesProfesseur_Base, TXiClientServeur<TypeContraintesProfesseur>)
public:
    explicit TXiContraintesProfesseur_Base(TParametresGrille* AGrille) : FGrille(AGrille) {}

    TParametresGrille* Grille() const { return FGrille; }

protected:
    TParametresGrille* FGrille;
};

class TXiContraintesProfesseur : public TXiContraintesProfesseur_Base {
    TLX_CLASS(TXiContraintesProfesseur, TXiContraintesProfesseur_Base)
public:
    using TXiContraintesProfesseur_Base::TXiContraintesProfesseur_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiContraintesProfesseur(FGrille); }
    void RemplirArticleDefaut(TypeContraintesProfesseur& ARecord) override;

    // Mornings and afternoons worked in a new set.
    static constexpr uint32_t MaxDemiJourneesTravailleesParDefaut = 8;
};
