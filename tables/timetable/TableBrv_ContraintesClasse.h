#pragma once
// The class constraint sets: one set of timetable-solver limits per class. A new set starts
// from the grid: eight mornings and afternoons worked, days shortened by one sequence,
// half-board on the grid's half-board days.

#include "data/settings/TypesCalculateur.h"
#include "tables/pattern/TablePattern.h"

class TParametresGrille;

struct TypeContraintesClasse {
    uint32_t Ident;
    bool TravailEnDemiJournee;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles;            // per week
    uint32_t MaxApresMidisTravailles;        // per week
    uint32_t JoursEcourtesAuPlusTotGarantis; // days that end early
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis; // days that start late
    uint32_t NombreHeuresEcourteesAuPlusTard;
    TypeJoursSemaine JoursConcernesDemiPension;
};
TLX_RECORD(TypeContraintesClasse, Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
           MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles, JoursEcourtesAuPlusTotGarantis,
           NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard,
           JoursConcernesDemiPension)

class TXiContraintesClasse_Base : public TXiClientServeur<TypeContraintesClasse> {
    TLX_CLASS(TXiContraintesClasse_Base, TXiClientServeur<TypeContraintesClasse>)
public:
    explicit TXiContraintesClasse_Base(TParametresGrille* AGrille) : FGrille(AGrille) {}

protected:
    TParametresGrille* FGrille;
};

class TXiContraintesClasse : public TXiContraintesClasse_Base {
    TLX_CLASS(TXiContraintesClasse, TXiContraintesClasse_Base)
public:
    static constexpr uint32_t MaxDemiJourneesTravailleesClasse = 8;

    using TXiContraintesClasse_Base::TXiContraintesClasse_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiContraintesClasse(FGrille); }
    void RemplirArticleDefaut(TypeContraintesClasse& ARecord) override;
};
