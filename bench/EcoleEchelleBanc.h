#pragma once
// The scaled random school the engine's benchmarks run on: made once per size, its calendar,
// courses and grid settings drawn from a seed, the draw kept so that a benchmark picks its
// courses from the same sequence; and a base transaction that a benchmark rolls back to undo its
// changes between runs.

#include "data/xi/SetupBaseXi.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/EcoleEssai.h"
#include "engine/tests/TransactionOuverteEssai.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

class TEcoleEchelleBanc : public EcoleEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS
    TLX_ECOLE_ECHELLE_HELPERS

    TEcoleEchelleBanc(uint32_t AGraine, int32_t ACours, int32_t ACoursParRessource, uint32_t AJours,
                      uint32_t APlacesParJour)
        : Alea(AGraine) {
        SetUp();
        PreparerCalendrierEcoleEchelle(*this, AJours, APlacesParJour);
        Ecole = GenererEcoleAleatoire(*this, Alea, TailleEcoleEchelle(ACours, ACoursParRessource, AJours, APlacesParJour));
        B->ParametresGrille()->GetInfoGrilleCalcul(Info);
    }
    ~TEcoleEchelleBanc() override { TearDown(); }
    void TestBody() override {}

    // At most AMax plain courses, in a random order of the school's draw.
    std::vector<uint32_t> CoursSimplesAuHasard(size_t AMax) {
        std::vector<uint32_t> simples;
        for (uint32_t c : Ecole.Cours)
            if (B->XiCours()->GetArticle(c, 2)->Contenu().Parente == CoursSimple) simples.push_back(c);
        std::shuffle(simples.begin(), simples.end(), Alea);
        simples.resize(std::min(simples.size(), AMax));
        return simples;
    }

    std::mt19937 Alea;
    TEcoleAleatoire Ecole;
    TypeInfoGrilleCalcul Info;
};

// The school of a size, made at its first use and kept for the run.
template <class TEcole>
TEcole& EcoleEnCache(int32_t ACours, int32_t ACoursParRessource) {
    static std::map<std::pair<int32_t, int32_t>, std::unique_ptr<TEcole>> ecoles;
    std::unique_ptr<TEcole>& e = ecoles[{ACours, ACoursParRessource}];
    if (!e) e = std::make_unique<TEcole>(ACours, ACoursParRessource);
    return *e;
}

// One base transaction at a time, opening a level on every table of the base as the file layer
// does, committed or rolled back as a whole, and carrying the occupation table's rollback record
// as the server's transactions do. As with the file layer, the base is in a transaction only
// from its start to its end.
class TTransactionBanc : public TTransactionOuverteEssai {
public:
    explicit TTransactionBanc(TBaseXi* ABase) : TTransactionOuverteEssai(ABase), FBaseTables(ABase) {}
    using TTransactionOuverteEssai::CreerTransaction;

    void CreerTransaction(bool, ComPtr<ITransactionBase>& ATransaction) override {
        TSetupBaseXi::DebuterTransactionTables(FBaseTables, FTables);
        ATransaction = this;
        FOuverte = true;
        TInfosTransactionSupplementaire* infos = new TInfosRollbackOccupations;
        AjouterInfosSupplementaires({&infos, 1});
    }
    void GetTransactionCourante(ComPtr<ITransactionNetBase>& ATransaction) override {
        ATransaction = FOuverte ? this : nullptr;
    }
    void Annuler() override {
        FOuverte = false;
        TSetupBaseXi::AnnulerTransactionTables(FTables);
        TTransactionOuverteEssai::Annuler();
    }
    void Valider() override {
        FOuverte = false;
        TSetupBaseXi::ValiderTransactionTables(FTables);
        TTransactionOuverteEssai::Valider();
    }

private:
    TBaseXi* FBaseTables;
    TypeTransactionBaseXi FTables;
    bool FOuverte = false;
};
