// The first-level constraints: the half-day limits and the lunch-service states they leave in
// the evaluation context for the course evaluated.

#include "engine/constraints/ContraintesInitialisation.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "foundation/collections/Associations.h"
#include "queries/occupation/RequetesCacheOccupation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Lunch from place 4 to 6 (end 7) of the day; services at 4, 5 and 6, all active; lunch on every
// working day but Wednesday (day 2).
class Initialisation : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Dp.FActivation = true;
        Dp.FDebutDemiPension = 4;
        Dp.FFinDemiPension = 7;
        for (uint32_t k = 0; k < 3; ++k) {
            Dp.FServices[k].FDebutService = 4 + k;
            Dp.FServices[k].FFinService = 5 + k;
            Dp.FServices[k].FServiceActif = true;
            Dp.FServices[k].FEffectifService = 2;
        }
        B->ParametresGrille()->ChargerDemiPension(Dp);
        B->ParametresGrille()->ChargerJoursConcernesDemiPension({true, true, false, true, true, false, false});
        B->ParametresGrille()->GetInfoGrilleCalcul(Info);
        Grille = std::make_unique<TValeursPlaces>(Info);
        Jeu = std::make_unique<TJeuDeContraintesCours>(std::make_unique<TContexteContraintesCours>(B, Info),
                                                       TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(false),
                                                       false);
        DJ = new TContrainteInitialisationInfosDJ(DiagnosticsDemiJournees(), DiagAucun, nullptr);
        DP = new TContrainteInitialisationInfosDP(DiagnosticsDemiJournees(), false, DiagAucun, nullptr);
        Jeu->AjouterContraintes(0, {DJ, DP});
    }
    void TearDown() override {
        Jeu.reset();
        BaseMoteurEssai::TearDown();
    }
    TContexteContraintesCours& C() const { return *Jeu->ContexteCours(); }
    void Charger() { B->ParametresGrille()->ChargerDemiPension(Dp); }
    // Runs the lunch constraint for the course over the weeks.
    void AppliquerDP(uint32_t ACours, const TypeDomaine& ASemaines) {
        C().CoursAEvaluer.Numero = ACours;
        if (DP->Applicable(ASemaines)) DP->Appliquer(*Grille, ASemaines);
    }
    const TypeInfoDP& InfoDP(uint32_t AJour, uint32_t ASemaine) const {
        return C().InfosDP[IndiceInfoJour(AJour, ASemaine)];
    }
    // A class with placed one-place courses at those places of Monday (places 0 to 9).
    uint32_t ClasseOccupee(std::initializer_list<uint32_t> APlaces) {
        const uint32_t c = UneClasse();
        for (uint32_t p : APlaces) {
            const uint32_t cours = UnCours(CoursSimple, 0, p);
            ModifierCours(cours, [](TypeCours& x) { x.Etat = Pose; });
            Lien(cours, Classe, c);
        }
        return c;
    }

    TypeDemiPension Dp;
    TypeInfoGrilleCalcul Info;
    std::unique_ptr<TValeursPlaces> Grille;
    std::unique_ptr<TJeuDeContraintesCours> Jeu;
    TContrainteInitialisationInfosDJ* DJ = nullptr; // owned by the set
    TContrainteInitialisationInfosDP* DP = nullptr;
};

TEST_F(Initialisation, TheHalfDayLimitsOpenOnTheLunchRangeOfTheDaysAndWeeksEvaluated) {
    const TypeDomaine semaines = SemainesEssai({3, 5});
    struct Cas {
        bool PlaceUnique;
        std::vector<uint32_t> Jours;
    };
    for (const Cas& c : {Cas{false, {0, 1, 2, 3, 4}}, Cas{true, {2}}}) {
        SCOPED_TRACE(c.PlaceUnique);
        // Left from a previous course.
        for (uint32_t j = 0; j < 7; ++j)
            for (uint32_t w = 1; w <= 52; ++w) {
                C().InfosDJAvant[IndiceInfoJour(j, w)] = {9, 9};
                C().InfoDJAEcrire(j, w).DJApres.push_back({1, 2});
            }
        C().OptionsEvaluation = c.PlaceUnique ? TypeOptionsEvaluation{oeAvecPlaceUnique} : TypeOptionsEvaluation{};
        C().CoursAEvaluerPlus.JourUnique = 2;
        DJ->Appliquer(*Grille, semaines);
        for (uint32_t j = 0; j < 7; ++j)
            for (uint32_t w = 1; w <= 52; ++w) {
                const TypeInfoDJ& i = C().InfosDJ()[IndiceInfoJour(j, w)];
                const bool rempli =
                    semaines.Contient(w) && std::find(c.Jours.begin(), c.Jours.end(), j) != c.Jours.end();
                const TypeLimitesDemiJournees attendu = rempli ? TypeLimitesDemiJournees{7, 4} : TypeLimitesDemiJournees{};
                EXPECT_EQ(C().InfosDJAvant[IndiceInfoJour(j, w)], attendu) << j << " " << w;
                EXPECT_TRUE(i.DJApres.empty());
            }
    }
}

TEST_F(Initialisation, WithoutLunchManagementTheServicesAreLeftAsTheyWere) {
    Dp.FActivation = false;
    Charger();
    C().InfosDP.fill({1, 2, 3});
    AppliquerDP(UnCours(), SemainesEssai({3}));
    EXPECT_EQ(InfoDP(0, 3).ServicesNonPleins, 2u);
    EXPECT_EQ(InfoDP(0, 3).ServicesPrioritaires, 3u);
}

TEST_F(Initialisation, WithoutSpreadingEveryActiveServiceIsOpenAndPriority) {
    // A stored filling is not read without spreading.
    Dp.FServices[0].FRemplissage[2][0] = 5;
    Dp.FServices[1].FServiceActif = false;
    Charger();
    B->ParametresCalculateur()->SetRepartitionServicesDP(false);
    ClasseOccupee({5, 6}); // a class that can only eat in service 0
    const uint32_t cours = UnCours();
    Lien(cours, Classe, UneClasse());
    C().OptionsEvaluation = {oeAvecPlaceUnique};
    C().CoursAEvaluerPlus.JourUnique = 0;
    C().InfosDP.fill({1, 7, 7});
    AppliquerDP(cours, SemainesEssai({3}));
    EXPECT_EQ(InfoDP(0, 3).ServicesLibres, 0u);
    EXPECT_EQ(InfoDP(0, 3).ServicesNonPleins, 0b101u);
    EXPECT_EQ(InfoDP(0, 3).ServicesPrioritaires, 0b101u);
    // Another day with lunch, outside the single place; another week; a day without lunch.
    for (const auto& [jour, semaine] : {std::pair{1u, 3u}, std::pair{0u, 4u}, std::pair{2u, 3u}}) {
        EXPECT_EQ(InfoDP(jour, semaine).ServicesNonPleins, 0u) << jour << " " << semaine;
        EXPECT_EQ(InfoDP(jour, semaine).ServicesPrioritaires, 0u);
    }
}

TEST_F(Initialisation, SpreadingTakesTheCoursesClassesOutOfTheirServiceAndCountsThemBack) {
    // Monday: B and B2 can only eat in service 0, C only in service 1; A in services 0 and 2.
    const uint32_t a = ClasseOccupee({5});
    const uint32_t b = ClasseOccupee({5, 6});
    ClasseOccupee({5, 6});
    ClasseOccupee({4, 6});
    const uint32_t pb1 = Partie(b), pb2 = Partie(b);
    const TypeDomaine semaines = SemainesEssai({3});
    struct Cas {
        const char* Nom;
        std::vector<std::pair<TypeGenreRessource, uint32_t>> Ressources;
        bool ParLesParametres; // spreading asked by the solver option, capacities unused
        uint32_t Capacite1;
        uint32_t NonPleins, Prioritaires;
    };
    const Cas cas[] = {
        // Fill 2, 1, 0; B taken out: 1, 1, 0; N = 1: 100 %, 100 %, 50 %.
        {"class B", {{Classe, b}}, false, 2, 0b111, 0b100},
        // Service 1 of one place: 200 %.
        {"class B, small service 1", {{Classe, b}}, false, 1, 0b101, 0b100},
        // A is free in two services and leaves none: 150 %, 100 %, 50 %.
        {"class A", {{Classe, a}}, false, 2, 0b110, 0b100},
        // Two parts of B: B once.
        {"two parts of B", {{PartieDivision, pb1}, {PartieDivision, pb2}}, false, 2, 0b111, 0b100},
        // No class: N = 0, every service open; 100 %, 50 %, 0 %.
        {"teacher only", {{Professeur, Prof()}}, false, 2, 0b111, 0b100},
        // Capacities M + N + 1 = 3 with fill 1, 1, 0 and N = 1: 67 %, 67 %, 33 %.
        {"solver option", {{Classe, b}}, true, 2, 0b111, 0b100},
        // The same with A: M = 2, capacities 4: 75 %, 50 %, 25 %.
        {"solver option, class A", {{Classe, a}}, true, 2, 0b111, 0b100},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Dp.FActivationRepartition = !c.ParLesParametres;
        Dp.FServices[1].FEffectifService = c.Capacite1;
        Charger();
        B->ParametresCalculateur()->SetRepartitionServicesDP(c.ParLesParametres);
        B->RequetesCacheOccupation()->InvaliderRemplissage();
        const uint32_t cours = UnCours(CoursSimple, 0, 20);
        for (const auto& [genre, numero] : c.Ressources) Lien(cours, genre, numero);
        AppliquerDP(cours, semaines);
        EXPECT_EQ(InfoDP(0, 3).ServicesNonPleins, c.NonPleins);
        EXPECT_EQ(InfoDP(0, 3).ServicesPrioritaires, c.Prioritaires);
    }
}

TEST_F(Initialisation, ThePrecalculatedClassCountAndAClassBeingAddedCount) {
    Dp.FActivationRepartition = true;
    ClasseOccupee({5, 6}); // fill 1, 0, 0
    const TypeDomaine semaines = SemainesEssai({3});
    struct Cas {
        const char* Nom;
        int32_t Precalcule; // -1: no map
        bool ClasseAjoutee;
        uint32_t NonPleins, Prioritaires;
        std::array<uint32_t, 3> Capacites = {2, 2, 2};
    };
    const Cas cas[] = {
        {"no class", -1, false, 0b111, 0b110},
        // N = 1: 100 %, 50 %, 50 %.
        {"class being added", -1, true, 0b111, 0b110},
        // N = 3: 200 %, 150 %, 150 %: all full, and none at or below the starting minimum.
        {"map", 3, false, 0b000, 0b000},
        {"map wins over the added class", 0, true, 0b111, 0b110},
        // N = 201: 100 %, 100.5 % rounded to 101 % (full), 100 %.
        {"rounded to the nearest", 201, false, 0b101, 0b101, {202, 200, 201}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        for (uint32_t k = 0; k < 3; ++k) Dp.FServices[k].FEffectifService = c.Capacites[k];
        Charger();
        const uint32_t cours = UnCours();
        Lien(cours, Professeur, Prof());
        C().NbOccurrencesSallesNecessairesPrecalculees.reset();
        if (c.Precalcule >= 0) {
            C().NbOccurrencesSallesNecessairesPrecalculees = std::make_unique<TAssociationCardinalCardinal>(0, false);
            C().NbOccurrencesSallesNecessairesPrecalculees->SetValeur(0xFFFFFFFF, uint32_t(c.Precalcule));
        }
        C().OptionsEvaluation = c.ClasseAjoutee ? TypeOptionsEvaluation{oeAvecRessourceARemplacer} : TypeOptionsEvaluation{};
        C().RessourceARemplacer = {Classe, 0};
        AppliquerDP(cours, semaines);
        EXPECT_EQ(InfoDP(0, 3).ServicesNonPleins, c.NonPleins);
        EXPECT_EQ(InfoDP(0, 3).ServicesPrioritaires, c.Prioritaires);
    }
}

} // namespace
