#pragma once
// The settings of the timetable solver ("CALC"): the weights of its criteria, the bounds of a
// multi-calculation, the load limits, the fortnight options, the days to leave out, the
// grouping of parent meetings, the diagnostics not to apply, the relaxation of constraints and
// the priorities of the optimisation. The grid block it is given sets the load limit of a new
// base.
//
// The setters that address one element (a criterion, a kind of relaxation, a kind of
// optimisation) publish the address key first and then only the values that changed; the
// receiving side keeps the held value for every absent key. Out-of-range addresses and values
// change nothing.

#include "data/settings/ParametresBrv.h"
#include "data/settings/Type_Diagnostic.h"

class TParametresGrille;

using TMethodesOptionsCalculQuinzaines = TMethodesSetOf<TypeOptionsCalculQuinzaines>;
using TMethodesRegroupementRencontre = TMethodesSetOf<TypeRegroupementRencontre>;

class TParametresCalculateur : public TParametresBrv {
    TLX_CLASS(TParametresCalculateur, TParametresBrv)
public:
    enum : uint32_t {
        opOptionCalcul = 0,
        opOptionMultiCalcul = 1,
        opRegrouperAutourDemiPension = 2,
        opOptionsCalculQuinzaines = 3,
        opInfosPoids = 5,
        opJourneesAIgnorer = 6,
        opRepartitionServicesDP = 7,
        opRegroupementRencontres = 8,
        opMaxContraintesParRessource = 9,
        opIndispANePasAppliquer = 10,
        opAssouplissement = 11,
        opViolationsActives = 12,
        opEtalerCoursSurSemaineOptim = 13,
        opAutoriserDepassementSeuils = 14,
        opPrioritesOptimisation = 15
    };
    static constexpr const char16_t* cEtiquette = u"CALC";

    struct TValeurs {
        TypeOptions OptionsCalcul{};
        TypeOptionsMultiCalcul OptionsMultiCalcul{};
        bool RegrouperAutourDemiPension = false;
        TypeOptionsCalculQuinzaines OptionsCalculQuinzaines;
        TypeInfosPoids InfosPoids;
        TypeJoursSemaine JourneesAIgnorer;
        bool RepartitionServicesDP = false;
        TypeRegroupementRencontre RegroupementRencontres;
        uint32_t MaxContraintesParRessource = 0;
        TypeDiagnostics IndispANePasAppliquer;
        TypeTableauAssouplissements Assouplissements{};
        bool ViolationsActives = false;
        bool EtalerCoursSurSemaine_Optim = false;
        bool AutoriserDepassementSeuils = false;
        TypePrioritesOptimisation PrioritesOptimisation{};
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    explicit TParametresCalculateur(TParametresGrille* AGrille) : FGrille(AGrille) {}

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    // The multi-calculation bounds, the diagnostics not to apply and the permission to exceed
    // the thresholds are kept.
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    void SetOptionCalcul(TypeGenreOption AGenre, int32_t AValeur);
    // One publication per changed option.
    void SetOptionsCalcul(const TypeOptions& AOptions);
    // Criteria 1 to 9.
    void SetOptionMultiCalcul(uint32_t ACritere, int32_t ADebut, int32_t APas, int32_t AFin);
    void SetOptionsMultiCalcul(const TypeOptionsMultiCalcul& ABornes);
    void SetRegrouperAutourDemiPension(bool AValeur) {
        ModifierBooleen(opRegrouperAutourDemiPension, F.RegrouperAutourDemiPension, AValeur);
    }
    void SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur);
    void SetInfosPoids(const TypeInfosPoids& AInfos);
    void SetJourneesAIgnorer(const TypeJoursSemaine& AValeur);
    void SetRepartitionServicesDP(bool AValeur) {
        ModifierBooleen(opRepartitionServicesDP, F.RepartitionServicesDP, AValeur);
    }
    void SetRegroupementRencontres(const TypeRegroupementRencontre& AValeur);
    void SetMaxContraintesParRessource(uint32_t AValeur) {
        ModifierCardinal(opMaxContraintesParRessource, F.MaxContraintesParRessource, AValeur);
    }
    // The whole set is stored; only five members travel.
    void SetIndispANePasAppliquer(const TypeDiagnostics& AValeur);
    void SetAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AValeur);
    // The loading setter: stored as it is, neither backed up nor published.
    void ChargerAssouplissements(const TypeTableauAssouplissements& AValeur) { F.Assouplissements = AValeur; }
    void SetViolationsActives(bool AValeur) { ModifierBooleen(opViolationsActives, F.ViolationsActives, AValeur); }
    void SetEtalerCoursSurSemaineOptim(bool AValeur) {
        ModifierBooleen(opEtalerCoursSurSemaineOptim, F.EtalerCoursSurSemaine_Optim, AValeur);
    }
    void SetAutoriserDepassementSeuils(bool AValeur) {
        ModifierBooleen(opAutoriserDepassementSeuils, F.AutoriserDepassementSeuils, AValeur);
    }
    void SetPrioritesOptimisation(TypeTypeOptim AType, const TypeListePrioOptim& AListe);
    // The grouping and free-day weights of the country's course spreading when AActif is its
    // ticked state, else the country's plain weights.
    void AppliquerEtalementCoursSurSemaine(bool AActif);

private:
    TParametresGrille* FGrille;
    TValeurs F;
};
