// The relaxed grid: which interdictions become relaxed weeks with their potential violations,
// under the relaxation governing the prepared violation and the manager's limits; the walks over
// a place's violations; the relaxed intermediate grids; and a model check on random grids.

#include "engine/constraints/Assouplissement.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/ContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/PoidsCours.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/tests/AssouplissementsEssai.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/CompteurAllocationsEssai.h"
#include "engine/tests/ContraintesEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/GrilleEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "engine/violations/ClassesViolation.h"
#include "engine/violations/ViolationPotentielle.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

std::vector<std::pair<TypeDiagnostic, TypeDomaine>> ViolationsDeLaPlace(TValeursPlacesAssouplies& AGrille, uint32_t APlace) {
    std::vector<std::pair<TypeDiagnostic, TypeDomaine>> liste;
    for (TViolationPotentielle* v = AGrille.PremiereViolationALaPlace(APlace); v; v = AGrille.ViolationSuivanteMemePlace())
        liste.emplace_back(v->Identite().FDiagnostic, v->Domaine());
    return liste;
}

// Two days of six places; the course under evaluation (number 77, one place long) for a teacher.
class ValeursAssouplies : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Prof1 = Prof();
        Jeu = JeuAssouplissementsEssai(B, {DiagPicOccupation, DiagSuccessionMatiere},
                                        {DiagSitesIncompatiblesHeureTransition});
        G = std::make_unique<TValeursPlacesAssouplies>(Info, Jeu.get());
        Contexte.CoursAEvaluer.Duree = 1;
        Contexte.CoursAEvaluer.Numero = 77;
        Contexte.RessourceAEvaluer.Genre = Professeur;
        Contexte.RessourceAEvaluer.Numero = Prof1;
        G->Initialiser(&Contexte, &Diagnostics, CDomainePlein, false);
        G_DiagnosticsAssouplis = std::make_unique<TDiagnostics>(nullptr, Info.PlacesParSemaine, CMasqueDomaine);
        G_DiagnosticsAssouplis->Initialiser(&Contexte);
    }
    void TearDown() override {
        G_DiagnosticsAssouplis.reset();
        BaseMoteurEssai::TearDown();
    }
    // The relaxation of the kind on, allowing AViolations per resource.
    void Activer(TypeGenreAssouplissement AGenre, uint8_t AViolations = 1) {
        EcrireAssouplissementEssai(B, AGenre, true, AViolations);
    }
    void Preparer(TViolable& AViolable, const TypeDomaine& ASemaines = CDomainePlein) {
        AViolable.PreparerViolation(*G, ASemaines);
    }
    TypeDomaine Interdire(const TypeDomaine& ASemaines, uint32_t APlace, TypeDiagnostic ACause) {
        return G->InterdirePlace(ASemaines, APlace, ACause, DiagnoPourRessource, false, {}, 0, 0);
    }

    const TypeInfoGrilleCalcul Info = InfoGrilleEssai(2, 6);
    uint32_t Prof1 = 0;
    TGestionViolationsEssai Gestion;
    std::unique_ptr<TJeuDAssouplissements> Jeu;
    TContexteContraintes Contexte{Info};
    TDiagnostics Diagnostics{nullptr, Info.PlacesParSemaine, CMasqueDomaine};
    std::unique_ptr<TValeursPlacesAssouplies> G;
    TViolable Pic{DiagPicOccupation, nullptr};
    TViolable Succession{DiagSuccessionMatiere, nullptr};
};

TEST_F(ValeursAssouplies, WithoutManagementEveryInterdictionIsPlain) {
    Activer(aspMaxHoraireProf);
    Preparer(Pic);
    EXPECT_EQ(G->ContrainteViolable(), nullptr);
    EXPECT_EQ(Interdire(SemainesEssai({1, 2}), 3, DiagPicOccupation), SemainesEssai({1, 2}));
    EXPECT_FALSE(G->Possible(1, 3));
    EXPECT_EQ(G->PremiereViolationALaPlace(3), nullptr);

    // Kept but not managed: the violation is recorded, nothing is relaxed.
    Gestion.Retenir = true;
    Preparer(Pic, SemainesEssai({2, 3, 9}));
    EXPECT_EQ(G->ContrainteViolable(), &Pic);
    EXPECT_EQ(Interdire(SemainesEssai({2, 3, 4}), 5, DiagPicOccupation), SemainesEssai({2, 3, 4}));
    EXPECT_EQ(G->DomaineImpossible(5), SemainesEssai({2, 3, 4}));
    EXPECT_EQ(ViolationsDeLaPlace(*G, 5), (std::vector<std::pair<TypeDiagnostic, TypeDomaine>>{
                                     {DiagPicOccupation, SemainesEssai({2, 3})}}));
    // No week in common with the prepared violation: nothing recorded.
    EXPECT_EQ(Interdire(SemainesEssai({7}), 6, DiagPicOccupation), SemainesEssai({7}));
    EXPECT_EQ(G->PremiereViolationALaPlace(6), nullptr);
    // A diagnostic that is never relaxed leaves no violable.
    TViolable occupe(DiagOccupe, nullptr);
    Preparer(occupe);
    EXPECT_EQ(G->ContrainteViolable(), nullptr);
}

TEST_F(ValeursAssouplies, RelaxedWeeksAreSuspectNotImpossible) {
    Gestion.Active = true;
    Activer(aspMaxHoraireProf);
    Preparer(Pic);
    // The week form relaxes only a violable cause.
    EXPECT_TRUE(G->InterdirePlace(4, 2, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0));
    EXPECT_FALSE(G->Possible(4, 2));
    EXPECT_EQ(G->PremiereViolationALaPlace(2), nullptr);
    EXPECT_TRUE(G->InterdirePlace(4, 3, DiagPicOccupation, DiagnoPourRessource, false, {}, 0, 0));
    EXPECT_TRUE(G->Possible(4, 3));
    EXPECT_FALSE(G->PossibleSansAssouplissement(4, 3));
    EXPECT_EQ(G->DiagnosticsALaPlace(3, SemainesEssai({4})), TypeDiagnostics{DiagPicOccupation});
    EXPECT_TRUE(G_DiagnosticsAssouplis->Diagnostic(0).GetDiagnosticsSemaine(4, 3).Contains(DiagPicOccupation));
    EXPECT_EQ(Gestion.CoursLaisse, 77u);

    // The week-set form answers only the weeks made impossible.
    EXPECT_EQ(Interdire(SemainesEssai({1, 2}), 7, DiagPicOccupation), CDomaineVide);
    EXPECT_EQ(G->DomaineAssoupli(7), SemainesEssai({1, 2}));
    EXPECT_EQ(ViolationsDeLaPlace(*G, 7).size(), 1u);

    {
        TTraceCalculEssai trace({tcEvaluationInterdiction});
        Interdire(SemainesEssai({9}), 8, DiagPicOccupation);
        const std::string attendu = "         !assouplissement place 8 dom ";
        EXPECT_TRUE(std::any_of(trace.Lignes().begin(), trace.Lignes().end(), [&](const std::string& ALigne) {
            return ALigne.find(attendu) != std::string::npos;
        }));
    }

    // Initialiser forgets the violable and the violations.
    G->Initialiser(&Contexte, nullptr, CDomainePlein, false);
    EXPECT_EQ(G->ContrainteViolable(), nullptr);
    EXPECT_EQ(G->PremiereViolationALaPlace(7), nullptr);
    EXPECT_EQ(G->DomaineAssoupli(7), CDomaineVide);
}

TEST_F(ValeursAssouplies, WhatStopsARelaxation) {
    Gestion.Active = true;
    Activer(aspMaxHoraireProf, 2);
    struct Cas {
        const char* Nom;
        std::function<void()> Regler;
        bool Assoupli;
    } const cas[] = {
        {"relaxation on", [] {}, true},
        {"relaxation off", [&] { EcrireAssouplissementEssai(B, aspMaxHoraireProf, false, 2); }, false},
        {"set off", [&] { Jeu->JeuActif = false; }, false},
        {"similar violations reach the limit", [&] { Gestion.NombreSemblables = 2; }, false},
        {"below the limit", [&] { Gestion.NombreSemblables = 1; }, true},
        {"similar violation on the same days", [&] { Gestion.SemblableMemesJours = true; }, false},
        {"no relaxation governs the diagnostic", [&] { Jeu = JeuAssouplissementsEssai(B, {DiagOrdreHebdo}); }, false},
        {"two others already broken, two allowed",
         [&] {
             B->ParametresCalculateur()->SetMaxContraintesParRessource(2);
             Gestion.DiagnosticsVioles = {DiagOrdreHebdo, DiagSuccessionMatiere};
         },
         false},
        {"one other broken, two allowed",
         [&] {
             B->ParametresCalculateur()->SetMaxContraintesParRessource(2);
             Gestion.DiagnosticsVioles = {DiagOrdreHebdo, DiagPicOccupation};
         },
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Jeu = JeuAssouplissementsEssai(B, {DiagPicOccupation});
        G->SetAssouplissements(Jeu.get());
        Activer(aspMaxHoraireProf, 2);
        B->ParametresCalculateur()->SetMaxContraintesParRessource(0);
        Gestion.NombreSemblables = 0;
        Gestion.SemblableMemesJours = false;
        Gestion.DiagnosticsVioles = {};
        c.Regler();
        G->SetAssouplissements(Jeu.get());
        G->Initialiser(&Contexte, nullptr, CDomainePlein, false);
        Preparer(Pic);
        EXPECT_EQ(Interdire(SemainesEssai({5}), 1, DiagPicOccupation).EstVide(), c.Assoupli);
        // The violation is recorded either way.
        EXPECT_EQ(ViolationsDeLaPlace(*G, 1).size(), 1u);
    }
}

TEST_F(ValeursAssouplies, AListingManagerIsAskedOnceAnEvaluationAndItsListCountsByWeekSet) {
    Gestion.Active = true;
    Gestion.Lister = true;
    Activer(aspMaxHoraireProf, 2);
    Preparer(Pic);
    ASSERT_TRUE(Interdire(SemainesEssai({9}), 1, DiagPicOccupation).EstVide());
    TypeIdentiteViolation autre = G->PremiereViolationALaPlace(1)->Identite();
    autre.FPremierJour = autre.FDernierJour = TypeJourViole(autre.FDernierJour + 1);
    TypeIdentiteViolation memesJours = autre;
    memesJours.FPremierJour = 0;
    struct Cas {
        const char* Nom;
        std::vector<TypeViolationSemblable> Semblables;
        TypeDomaine Interdites; // of weeks 5 to 7 at place 2
    } const cas[] = {
        {"none", {}, CDomaineVide},
        {"two in week 5 reach the limit there only", {{autre, SemainesEssai({5})}, {autre, SemainesEssai({5, 6})}},
         SemainesEssai({5})},
        {"one in weeks 5 and 6, one in 7: each week holds one", {{autre, SemainesEssai({5, 6})}, {autre, SemainesEssai({7})}},
         CDomaineVide},
        {"one on the same days", {{memesJours, SemainesEssai({6})}}, SemainesEssai({6})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each evaluation asks again: the recorded violations change between evaluations.
        Gestion.Semblables = c.Semblables;
        Gestion.Listes = 0;
        G->Initialiser(&Contexte, nullptr, CDomainePlein, false);
        Preparer(Pic);
        TypeDomaine interdites;
        for (uint32_t w : {5u, 6u, 7u})
            if (Interdire(SemainesEssai({w}), 2, DiagPicOccupation).Contient(w)) interdites.AjouterSemaine(w);
        EXPECT_EQ(interdites, c.Interdites);
        // The week-set form answers over its weeks together: 2 in weeks 5 and 7 for the third.
        EXPECT_EQ(Interdire(SemainesEssai({5, 7}), 3, DiagPicOccupation).EstVide(), c.Semblables.size() < 2);
        EXPECT_EQ(Gestion.Listes, 1);
    }
}

TEST_F(ValeursAssouplies, ForcedWeeksWithinTheirRecordedOverrun) {
    Gestion.Active = true;
    Gestion.AvecForcees = true;
    Gestion.NombreForcees = 1;
    // A pseudo-relaxation of a maximum of hours, on: it accepts no overrun beyond the threshold.
    Jeu = JeuAssouplissementsEssai(B, {}, {DiagMaximumHoraireRessourceJourneeAB});
    G->SetAssouplissements(Jeu.get());
    Jeu->Element(0)->SetActif(true);
    TViolable sites(DiagMaximumHoraireRessourceJourneeAB, nullptr);
    Preparer(sites);
    sites.DeltaSeuilViolation.FRespecte = false;
    sites.DeltaSeuilViolation.FPlacesSupp = 3;

    TypeViolationForcee forcee{};
    forcee.FIdentite = sites.PreViolation.FIdentite;
    forcee.FDomaineForce = SemainesEssai({2, 9});
    forcee.FDeltaHebdo[1].FPlacesSupp = 5;
    forcee.FDeltaHebdo[8].FPlacesSupp = 5;
    Gestion.Forcees = {forcee};
    // Weeks 1 to 3: only the forced week 2 is relaxed, the others are forbidden and answered.
    EXPECT_EQ(Interdire(SemainesEssai({1, 2, 3}), 4, DiagMaximumHoraireRessourceJourneeAB), SemainesEssai({1, 3}));
    EXPECT_EQ(G->DomaineAssoupli(4), SemainesEssai({2}));
    EXPECT_EQ(G->DomaineImpossible(4), SemainesEssai({1, 3}));

    // Beyond the recorded overrun the forced week goes too.
    sites.DeltaSeuilViolation.FPlacesSupp = 6;
    EXPECT_EQ(Interdire(SemainesEssai({2}), 5, DiagMaximumHoraireRessourceJourneeAB), SemainesEssai({2}));

    // A class part's violation is forced through its class.
    const uint32_t classe = UneClasse(), partie = Partie(classe);
    Contexte.RessourceAEvaluer = {PartieDivision, partie};
    Preparer(sites);
    sites.DeltaSeuilViolation.FRespecte = false;
    sites.DeltaSeuilViolation.FPlacesSupp = 3;
    forcee.FIdentite = sites.PreViolation.FIdentite;
    forcee.FIdentite.FGenreRessource = Classe;
    forcee.FIdentite.FNumeroRessource = classe;
    Gestion.Forcees = {forcee};
    EXPECT_EQ(Interdire(SemainesEssai({2, 3}), 6, DiagMaximumHoraireRessourceJourneeAB), SemainesEssai({3}));
}

TEST_F(ValeursAssouplies, ViolationsOfAPlace) {
    Gestion.Retenir = true;
    Preparer(Succession, SemainesEssai({1, 2, 3}));
    Interdire(SemainesEssai({1}), 2, DiagSuccessionMatiere);
    Interdire(SemainesEssai({3}), 2, DiagSuccessionMatiere);
    TViolable sites(DiagSitesIncompatiblesHeureTransition, nullptr);
    Preparer(sites);
    Interdire(SemainesEssai({8}), 2, DiagSitesIncompatiblesHeureTransition);
    // Two fusionable violations become one over both weeks.
    EXPECT_EQ(ViolationsDeLaPlace(*G, 2), (std::vector<std::pair<TypeDiagnostic, TypeDomaine>>{
                                     {DiagSuccessionMatiere, SemainesEssai({1, 3})},
                                     {DiagSitesIncompatiblesHeureTransition, SemainesEssai({8})}}));
    EXPECT_EQ(G->StrNumerosViolations(CDomainePlein, 2), u":14:37");
    EXPECT_EQ(G->StrNumerosViolations(SemainesEssai({8}), 2), u":37");
    EXPECT_EQ(G->StrNumerosViolations(CDomainePlein, 3), u"");
    EXPECT_EQ(G->PremiereViolationALaPlace(500), nullptr);

    TValeursPlacesAssouplies autre(Info, nullptr);
    autre.TransfererViolationsDe(*G, CDomainePlein, 2);
    EXPECT_EQ(ViolationsDeLaPlace(autre, 2).size(), 2u);
    EXPECT_EQ(G->PremiereViolationALaPlace(2), nullptr);
    // A copy takes the relaxation set it lacks and keeps no violation.
    autre.Copier(*G);
    EXPECT_EQ(autre.Assouplissements(), Jeu.get());
    EXPECT_EQ(autre.PremiereViolationALaPlace(2), nullptr);

    // A delocalised violation goes to every start place of the range, in its weeks not suspect.
    Preparer(Succession, SemainesEssai({4, 5}));
    Interdire(SemainesEssai({4}), 9, DiagSuccessionMatiere);
    G->ViolationDelocalisee(SemainesEssai({4, 5}), 8, 9, 1, nullptr, {}, DiagSuccessionMatiere, DiagnoPourRessource);
    EXPECT_EQ(ViolationsDeLaPlace(*G, 8), (std::vector<std::pair<TypeDiagnostic, TypeDomaine>>{
                                     {DiagSuccessionMatiere, SemainesEssai({4, 5})}}));
    EXPECT_EQ(ViolationsDeLaPlace(*G, 9), (std::vector<std::pair<TypeDiagnostic, TypeDomaine>>{
                                     {DiagSuccessionMatiere, SemainesEssai({4, 5})}}));
    EXPECT_TRUE(G->Possible(5, 8));
}

// A counting constraint's relaxed intermediate grid: thresholds, forced re-increments, final weeks.
TEST_F(ValeursAssouplies, IntermediateGridReincrementsForcedWeeks) {
    Gestion.Active = true;
    Gestion.AvecForcees = true;
    Activer(aspMaxHoraireProf);
    Preparer(Pic);
    Pic.DeltaSeuilViolation.FRespecte = false;
    Pic.DeltaSeuilViolation.FPlacesSupp = 1;
    TypeViolationForcee forcee{};
    forcee.FIdentite = Pic.PreViolation.FIdentite;
    forcee.FDomaineForce = SemainesEssai({1});
    forcee.FDeltaHebdo[0].FPlacesSupp = 2;
    Gestion.Forcees = {forcee};

    TValeursIntermediaires* vi = G->InstancierValeursIntermediaires();
    auto* assouplie = dynamic_cast<TValeursIntermediairesAssouplies*>(vi);
    ASSERT_NE(assouplie, nullptr);
    vi->InitialiserValeurs(1, SemainesEssai({1, 2}));
    EXPECT_EQ(assouplie->Assouplissement(), Jeu->Element(0));
    EXPECT_EQ(vi->Seuil(1, 3), 1);
    EXPECT_EQ(vi->Seuil(3, 3), 0);
    vi->SetValeur(2, 4, -3);
    EXPECT_EQ(vi->Seuil(2, 4), -3);

    // Week 1 runs out at place 3 with an excess of 1, within the 2 recorded: the threshold drops
    // by 2 and the week is relaxed; week 2 is not forced and is forbidden for good.
    const TypeArgsEtendus args{1, 0, 0, {}};
    EXPECT_EQ(vi->DecrementerEtInterdireSurDomaine(SemainesEssai({1, 2}), 3, DiagPicOccupation, DiagnoPourRessource,
                                                   args),
              SemainesEssai({1, 2}));
    EXPECT_EQ(Pic.ValeursIntermediairesResponsable, nullptr);
    EXPECT_EQ(G->DomaineAssoupli(3), SemainesEssai({1}));
    EXPECT_EQ(G->DomaineImpossible(3), SemainesEssai({2}));
    EXPECT_EQ(vi->Seuil(1, 3), -1);
    EXPECT_EQ(assouplie->DomaineInterdictionFerme(3), SemainesEssai({2}));
    // Spending more within the new threshold does not run out again.
    EXPECT_FALSE(vi->DecrementerEtInterdire(1, 3, DiagPicOccupation, DiagnoPourRessource, args));
    EXPECT_FALSE(assouplie->Reincrementer(2, 3, true));
    G->LibererValeursIntermediaires(vi);
    G->ViderValeursIntermediaires();
    EXPECT_EQ(G_ReserveVIAssouplie->Count(), 0u);
}

// Random grids: the same interdictions on the relaxed grid and on a plain one, against a model of
// what each leaves at each (place, week), of the potential violations of each place and of what
// a course placed there contributes to them.
TEST_F(ValeursAssouplies, RandomGridsAgainstAModel) {
    // The base contribution rule: every diagnostic recorded as the plain potential violation.
    TRegistreViolationsVideEssai registre;
    const TypeDiagnostic violables[] = {DiagPicOccupation, DiagSuccessionMatiere, DiagOrdreHebdo};
    // What the model keeps of a potential violation: its weeks and the windows of the first
    // violation recorded under its identity (the one that absorbs the others).
    struct TModeleViolation {
        uint64_t Semaines = 0;
        uint32_t DebutComplicite = 0, DureeComplicite = 0, DebutDP = 0, DureeDP = 0;
    };
    const uint32_t sansDP = B->ParametresGrille()->PlacesParSemaine();
    const uint32_t cours = UnCours();
    Lien(cours, Professeur, Prof1);
    std::mt19937 alea(61);
    int essaisAssouplis = 0, essaisSansAssouplir = 0;
    for (int essai = 0; essai < 60; ++essai) {
        SCOPED_TRACE(essai);
        const TypeInfoGrilleCalcul info = InfoGrilleEssai(1 + alea() % 4, 2 + alea() % 7);
        Jeu = JeuAssouplissementsEssai(B, {DiagPicOccupation, DiagSuccessionMatiere});
        Gestion.Active = alea() % 4 != 0;
        Gestion.Retenir = alea() % 2;
        Gestion.NombreSemblables = int32_t(alea() % 2);
        Gestion.SemblableMemesJours = alea() % 8 == 0;
        bool relaxable[2];
        for (int k = 0; k < 2; ++k) {
            const bool actif = alea() % 3 != 0;
            const uint8_t permis = uint8_t(alea() % 3);
            EcrireAssouplissementEssai(B, TypeGenreAssouplissement(k), actif, permis);
            relaxable[k] = Gestion.Active && actif && Gestion.NombreSemblables < permis && !Gestion.SemblableMemesJours;
        }
        TContexteContraintes contexte(info);
        contexte.CoursAEvaluer.Duree = 1;
        contexte.RessourceAEvaluer = {Professeur, Prof1};
        TValeursPlacesAssouplies grille(info, Jeu.get());
        TValeursPlaces plain(info);
        grille.Initialiser(&contexte, nullptr, CDomainePlein, false);
        plain.Initialiser(&contexte, nullptr, CDomainePlein, false);

        const uint32_t n = info.PlacesParSemaine, parJour = info.PlacesParJour;
        std::vector<uint64_t> impossibles(n), suspectes(n);
        std::vector<std::array<TypeDiagnostics, 53>> diags(n);
        std::vector<std::map<std::pair<int, int>, TModeleViolation>> violations(n);
        bool rienAssoupli = true;

        for (int pas = 0; pas < 14; ++pas) {
            const TypeDiagnostic diagnostic = violables[alea() % 3];
            TViolable violable(diagnostic, nullptr);
            const uint64_t preparees = (alea() | uint64_t(alea()) << 32) & MasqueBitsDomaine;
            violable.PreparerViolation(grille, TypeDomaine::DepuisBits(preparees));
            TypePreViolation& pre = violable.PreViolation;
            pre.FIdentite.FPlage = alea() % 2 ? pvMatinOuSoir : pvJournee;
            pre.FDebutComplicite = alea() % n;
            pre.FDureeComplicite = alea() % 4;
            const bool avecDP = alea() % 2;
            pre.FDebutDP = avecDP ? alea() % n : sansDP;
            pre.FDureeDP = avecDP ? 1 + alea() % 2 : 0;
            const bool courant = Gestion.Active || Gestion.Retenir;
            const int k = diagnostic == DiagPicOccupation ? 0 : diagnostic == DiagSuccessionMatiere ? 1 : -1;
            const bool peutAssouplir = k >= 0 && relaxable[k];

            const uint32_t jour = alea() % info.JoursParSemaine;
            const uint32_t a = jour * parJour + alea() % parJour, b = a + alea() % (jour * parJour + parJour - a);
            const uint32_t duree = 1 + alea() % 3;
            const TypeDiagnostic cause = alea() % 3 ? diagnostic : DiagOccupe;
            const bool formeSemaine = alea() % 2;
            const uint32_t semaine = 1 + alea() % 52;
            uint64_t semaines = formeSemaine ? uint64_t(1) << semaine : (alea() % 0xFFFFF) << (alea() % 33);
            semaines &= MasqueBitsDomaine;
            if (formeSemaine) {
                grille.Interdire(semaine, a, b, duree, nullptr, {}, cause, DiagnoPourRessource, false, {}, 0, 0);
                plain.Interdire(semaine, a, b, duree, nullptr, {}, cause, DiagnoPourRessource, false, {}, 0, 0);
            } else {
                grille.Interdire(TypeDomaine::DepuisBits(semaines), a, b, duree, nullptr, {}, cause, DiagnoPourRessource,
                                 false, {}, 0, 0);
                plain.Interdire(TypeDomaine::DepuisBits(semaines), a, b, duree, nullptr, {}, cause, DiagnoPourRessource,
                                false, {}, 0, 0);
            }
            // The model: start places of the range within its day.
            const uint32_t debutJour = jour * parJour;
            const uint32_t premier = std::max<int64_t>(debutJour, int64_t(a) - duree + 1);
            const int64_t dernier = std::min<int64_t>(b, int64_t(debutJour + parJour) - duree);
            for (int64_t s = premier; s <= dernier; ++s) {
                const bool evalue = courant && (!formeSemaine || EstDiagnosticViolable(cause));
                const uint64_t enregistrees = evalue ? semaines & preparees : 0;
                if (enregistrees) {
                    TModeleViolation& m = violations[s][{int(diagnostic), int(pre.FIdentite.FPlage)}];
                    if (!m.Semaines)
                        m = {0, pre.FDebutComplicite, pre.FDureeComplicite, pre.FDebutDP, pre.FDureeDP};
                    m.Semaines |= enregistrees;
                }
                const uint64_t assouplies = enregistrees && peutAssouplir ? semaines : 0;
                if (assouplies) rienAssoupli = false;
                impossibles[s] |= semaines & ~assouplies;
                suspectes[s] |= semaines;
                for (uint32_t w = 1; w <= 52; ++w)
                    if (semaines >> w & 1) diags[s][w].Include(cause);
            }
        }
        ++(rienAssoupli ? essaisSansAssouplir : essaisAssouplis);
        for (uint32_t p = 0; p < n; ++p) {
            SCOPED_TRACE(p);
            ASSERT_EQ(grille.DomaineImpossible(p).Semaines(), impossibles[p]);
            ASSERT_EQ(grille.PlacesSuspectes().GetDomaine(p).Semaines(), suspectes[p]);
            for (uint32_t w = 1; w <= 52; ++w) ASSERT_EQ(grille.DiagnosticsParPlace(p)[w - 1], diags[p][w]);
            std::map<std::pair<int, int>, uint64_t> lues, attendues;
            for (TViolationPotentielle* v = grille.PremiereViolationALaPlace(p); v; v = grille.ViolationSuivanteMemePlace())
                lues[{int(v->Identite().FDiagnostic), int(v->Identite().FPlage)}] = v->Domaine().Semaines();
            for (const auto& [cle, m] : violations[p]) attendues[cle] = m.Semaines;
            ASSERT_EQ(lues, attendues);

            // A course of the teacher placed there contributes the places it shares with the
            // window, doubled less one for a morning-or-afternoon violation meeting the lunch break.
            const uint32_t duree = 1 + alea() % 3;
            ModifierCours(cours, [&](TypeCours& AC) {
                AC.Place = p;
                AC.Duree = duree;
            });
            B->XiCours()->GestionCourant()->Acceder(cours);
            for (TViolationPotentielle* v = grille.PremiereViolationALaPlace(p); v; v = grille.ViolationSuivanteMemePlace()) {
                const TModeleViolation& m = violations[p][{int(v->Identite().FDiagnostic), int(v->Identite().FPlage)}];
                const int64_t communes =
                    m.DureeComplicite ? std::min<int64_t>(p + duree, m.DebutComplicite + m.DureeComplicite) -
                                            std::max<int64_t>(p, m.DebutComplicite)
                                      : 0;
                int64_t attendu = std::max<int64_t>(communes, 0);
                if (attendu && v->Identite().FPlage == pvMatinOuSoir && m.DebutDP != sansDP &&
                    p < m.DebutDP + m.DureeDP && m.DebutDP < p + duree)
                    attendu = attendu * 2 - 1;
                TypeInfosPoseViolation infos;
                uint32_t maitre;
                const TypeContributionViolation c = v->ContributionCoursCourant(infos, true, maitre);
                ASSERT_EQ(c.FQuantiteContribuee.Places(), attendu) << "duree " << duree;
                ASSERT_EQ(c.FDomaineContribue.Semaines(), attendu ? m.Semaines : 0);
            }
            if (rienAssoupli) {
                ASSERT_EQ(grille.DomaineImpossible(p), plain.DomaineImpossible(p));
                ASSERT_EQ(grille.PlacesSuspectes().GetDomaine(p), plain.PlacesSuspectes().GetDomaine(p));
                ASSERT_EQ(grille.Valeurs(p), plain.Valeurs(p));
            }
        }
    }
    // Both kinds of grid were met.
    EXPECT_GT(essaisAssouplis, 10);
    EXPECT_GT(essaisSansAssouplir, 10);
}

// Evaluations of every course of random small schools by a set holding that constraint, on the
// plain grid and on the relaxed grid, under diagnostics of several families of the catalogue.
class EvaluationsAssouplies : public BaseMoteurEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    // The resources whose links count for a violation of the resource, read by plain scans: a
    // teacher alone; a class and its parts; a part, its class and the parts linked to it.
    // Empty for the other kinds, which the model leaves to the unit tests.
    std::vector<std::pair<TypeGenreRessource, uint32_t>> FamilleModele(TypeGenreRessource AGenre, uint32_t ANumero) {
        std::vector<std::pair<TypeGenreRessource, uint32_t>> f;
        auto parties = [&](auto APrendre) {
            for (uint32_t n : *B->XiPartieDeClasse()) {
                TypePartieDeClasse p{};
                if (B->XiPartieDeClasse()->TryLireArticle(n, p) && APrendre(n, p)) f.emplace_back(PartieDivision, n);
            }
        };
        switch (AGenre) {
        case Professeur: f.emplace_back(Professeur, ANumero); break;
        case Classe:
            f.emplace_back(Classe, ANumero);
            parties([&](uint32_t, const TypePartieDeClasse& AP) { return AP.NumeroClasse == ANumero; });
            break;
        case PartieDivision: {
            TypePartieDeClasse partie{};
            B->XiPartieDeClasse()->TryLireArticle(ANumero, partie);
            f.emplace_back(PartieDivision, ANumero);
            f.emplace_back(Classe, partie.NumeroClasse);
            for (uint32_t n : *B->XiRelationPartiesDeClasse()) {
                TypeRelationPartiesDeClasse r{};
                if (!B->XiRelationPartiesDeClasse()->TryLireArticle(n, r)) continue;
                if (r.NumeroPartie1 == ANumero) f.emplace_back(PartieDivision, r.NumeroPartie2);
                if (r.NumeroPartie2 == ANumero) f.emplace_back(PartieDivision, r.NumeroPartie1);
            }
            break;
        }
        default: break;
        }
        return f;
    }
    std::vector<TypeRelationCoursRessource> LiensModele(uint32_t ACours) {
        std::vector<TypeRelationCoursRessource> liens;
        for (uint32_t n : *B->XiRelationCoursRessource()) {
            TypeRelationCoursRessource l;
            if (B->XiRelationCoursRessource()->TryLireArticle(n, l) && l.NumeroCours == ACours) liens.push_back(l);
        }
        return liens;
    }

    // What the course ACours placed at APlace (in the weeks of its week kind) contributes to the
    // violation, from the rules written out: the places it shares with the complicity window over
    // the weeks some member of the resource family is linked to it, reshaped by the diagnostic's
    // family. False when the model does not cover the violation's resource.
    bool ContributionModele(const TViolationPotentielle& AViolation, uint32_t ACours, uint32_t APlace,
                            TypeContributionViolation& AContribution) {
        const TypeIdentiteViolation& id = AViolation.Identite();
        const auto famille = FamilleModele(id.FGenreRessource, id.FNumeroRessource);
        if (famille.empty()) return false;
        TypeCours cours;
        B->XiCours()->LireArticle(ACours, cours);
        const std::vector<TypeRelationCoursRessource> liens = LiensModele(ACours);
        uint64_t semainesRessources = 0;
        for (const TypeRelationCoursRessource& l : liens)
            if (std::find(famille.begin(), famille.end(), std::make_pair(l.GenreRessource, l.NumeroRessource)) !=
                famille.end())
                semainesRessources |= l.DomaineRelation.Bits();
        const uint64_t frequence = cours.Periode == SemaineQ
                                       ? 0
                                       : B->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(
                                             cours.Periode)].Bits();
        const uint64_t semaines = AViolation.Domaine().Bits() & semainesRessources & cours.DomainePotentiel.Bits() &
                                  frequence & MasqueBitsDomaine;
        const int64_t finFenetre = int64_t(AViolation.DebutComplicite()) + AViolation.DureeComplicite();
        const int64_t communes = std::min<int64_t>(int64_t(APlace) + cours.Duree, finFenetre) -
                                 std::max<int64_t>(APlace, AViolation.DebutComplicite());
        const bool contribue = semaines && cours.Duree && AViolation.DureeComplicite() && communes > 0;

        AContribution = {};
        if (contribue) {
            AContribution.FDomaineContribue = TypeDomaine::DepuisBits(semaines);
            AContribution.FQuantiteContribuee.SetPlaces(int8_t(std::min<int64_t>(communes, 127)));
        }
        const int64_t parJour = B->ParametresGrille()->PlacesParJour();
        const int64_t p = APlace % parJour, fin = p + cours.Duree;
        const TypeJourViole jour = TypeJourViole(APlace / parJour);
        switch (id.FDiagnostic) {
        case DiagPicOccupation: {
            if (!contribue) break;
            int8_t occurrences = 0;
            for (const TypeRelationCoursRessource& l : liens)
                if (l.GenreRessource == id.FGenreRessource && l.NumeroRessource == id.FNumeroRessource &&
                    (l.DomaineRelation.Bits() & AViolation.Domaine().Bits() & MasqueBitsDomaine))
                    ++occurrences;
            AContribution.FQuantiteContribuee.SetPlaces(occurrences);
            break;
        }
        case DiagPoidsPedagogiquesJournee: {
            const uint32_t poids = PoidsDuCours(B, id.FGenreRessource, id.FNumeroRessource, ACours, true);
            AContribution.FQuantiteContribuee.SetPlaces(
                int8_t(uint8_t(poids * uint8_t(AContribution.FQuantiteContribuee.Places()))));
            break;
        }
        case DiagPlageHoraireGarantie: {
            // Lunch break [4, 6).
            AContribution.FQuantiteContribuee = {};
            AContribution.FQuantiteContribuee.SetDemiJours(
                jour, {int8_t(p < 4), int8_t(4 < fin && p < 6), int8_t(6 < fin)});
            break;
        }
        case DiagDemiPensionPasDeService: {
            // Active services [3, 5) and [5, 7); [4, 6) is not.
            BitSet services;
            if (3 < fin && p < 5) services.Include(0);
            if (5 < fin && p < 7) services.Include(1);
            AContribution.FQuantiteContribuee.SetServicesOqp(services);
            if (services.Count() == 0) AContribution.FDomaineContribue = CDomaineVide;
            break;
        }
        default:
            // A violation between two courses whose master and slave are not this course.
            AContribution = {};
            break;
        }
        return true;
    }
};

TEST_F(EvaluationsAssouplies, RelaxedGridAgainstThePlainGrid) {
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    const TypeDiagnostic diagnostics[] = {DiagPicOccupation, DiagPoidsPedagogiquesJournee, DiagPlageHoraireGarantie,
                                          DiagDemiPensionPasDeService, DiagSuccessionMatiere};
    int32_t semainesAssouplies = 0, contributionsModele = 0, contributionsNonVides = 0;
    for (uint32_t graine : {5u, 17u, 41u}) {
        for (const TypeDiagnostic diagnostic : diagnostics) {
            SCOPED_TRACE(testing::Message() << "seed " << graine << " diagnostic " << int(diagnostic));
            TearDown();
            SetUp();
            std::mt19937 alea(graine);
            const TEcoleAleatoire ecole = GenererEcoleEtatsVaries(*this, alea, info.PlacesParSemaine);
            CalculerParametresEvaluation(*B);
            B->ParametresGrille()->SetDemiPensionDebutFin(4, 6);
            ServiceDemiPension(0, 3, 5, true);
            ServiceDemiPension(1, 5, 7, true);
            ServiceDemiPension(2, 4, 6, false);
            ReinitialiserPoidsCours(B);
            // Some courses weigh for their classes.
            for (uint32_t cours : ecole.Cours)
                for (const TypeRelationCoursRessource& l : LiensModele(cours))
                    if (l.GenreRessource == Classe && alea() % 2)
                        PoidsCoursDeBase(B).Ajouter({cours, l.NumeroRessource, uint32_t(1 + alea() % 90)});

            TJeuDeContraintesCours jeu(std::make_unique<TContexteContraintesCours>(B, info),
                                       TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(false), false);
            jeu.AjouterContraintes(3, {new TContrainteNonSimultaneiteEssai(diagnostic)});
            auto assouplissements = JeuAssouplissementsEssai(B, {diagnostic});
            TValeursPlaces plain(info);
            TValeursPlacesAssouplies relaxed(info, assouplissements.get());
            TGestionViolationsEssai gestion;
            for (const bool actif : {false, true}) {
                // Off: nothing is relaxable. On: management active, the constraint relaxed without limit.
                gestion.Active = actif;
                EcrireAssouplissementEssai(B, TypeGenreAssouplissement(0), actif, 255);
                for (uint32_t cours : ecole.Cours) {
                    SCOPED_TRACE(cours);
                    jeu.AppliquerContraintesCoursNumero(cours, CDomainePlein, meEvaluerCoursPlacesPossibles, false, {},
                                                        plain);
                    jeu.AppliquerContraintesCoursNumero(cours, CDomainePlein, meEvaluerCoursPlacesPossibles, false, {},
                                                        relaxed);
                    for (uint32_t s = 0; s < info.PlacesParSemaine; ++s) {
                        ASSERT_EQ(relaxed.PlacesSuspectes().GetDomaine(s), plain.PlacesSuspectes().GetDomaine(s));
                        ASSERT_EQ(relaxed.DiagnosticsParPlace(s), plain.DiagnosticsParPlace(s));
                        ASSERT_EQ(relaxed.Valeurs(s), plain.Valeurs(s));
                        if (!actif) {
                            ASSERT_EQ(relaxed.DomaineImpossible(s), plain.DomaineImpossible(s));
                            ASSERT_EQ(relaxed.PremiereViolationALaPlace(s), nullptr);
                            continue;
                        }
                        // Only what runs past the day stays impossible; the overlaps are relaxed,
                        // carry the diagnostic, and each relaxed week lies in a violation of the place.
                        TypeDomaine horsGrille, violees;
                        for (uint32_t w = 1; w <= 52; ++w)
                            if (plain.DiagnosticsParPlace(s)[w - 1].Contains(DiagHorsGrille))
                                horsGrille.AjouterSemaine(w);
                        ASSERT_EQ(relaxed.DomaineImpossible(s), plain.DomaineImpossible(s) * horsGrille);
                        const TypeDomaine assouplies = plain.DomaineImpossible(s) - horsGrille;
                        for (uint32_t w = 1; w <= 52; ++w)
                            ASSERT_TRUE(!assouplies.Contient(w) ||
                                        relaxed.DiagnosticsParPlace(s)[w - 1].Contains(diagnostic))
                                << "week " << w;
                        // The violations are of the catalogue's class; what the course placed
                        // there contributes is what the model recomputes.
                        B->XiCours()->GestionCourant()->Acceder(cours);
                        TypeCours c;
                        B->XiCours()->LireArticle(cours, c);
                        for (TViolationPotentielle* v = relaxed.PremiereViolationALaPlace(s); v;
                             v = relaxed.ViolationSuivanteMemePlace()) {
                            ASSERT_EQ(v->Identite().FDiagnostic, diagnostic);
                            ASSERT_EQ(v->ClassType(), ClasseViolation(diagnostic));
                            violees.AjouterDomaine(v->Domaine());
                            TypeContributionViolation attendue;
                            if (!ContributionModele(*v, cours, s, attendue)) continue;
                            TypeInfosPoseViolation infos{true, s, c.Periode};
                            uint32_t maitre = 99;
                            const TypeContributionViolation lue = v->ContributionCoursCourant(infos, true, maitre);
                            ASSERT_EQ(maitre, 0u);
                            ASSERT_EQ(lue.FNumeroCompliceEsclave, attendue.FNumeroCompliceEsclave);
                            ASSERT_EQ(lue.FDomaineContribue, attendue.FDomaineContribue);
                            ASSERT_EQ(lue.FQuantiteContribuee, attendue.FQuantiteContribuee)
                                << ToUtf8(QuantiteEnChaine(diagnostic, lue.FQuantiteContribuee)) << " / "
                                << ToUtf8(QuantiteEnChaine(diagnostic, attendue.FQuantiteContribuee));
                            ++contributionsModele;
                            if (!attendue.FDomaineContribue.EstVide()) ++contributionsNonVides;
                        }
                        ASSERT_TRUE(assouplies <= violees);
                        ASSERT_TRUE(assouplies <= relaxed.DomaineAssoupli(s));
                        semainesAssouplies += assouplies.NombreSemaines();
                    }
                }
            }
        }
    }
    EXPECT_GT(semainesAssouplies, 500);
    EXPECT_GT(contributionsModele, 500);
    EXPECT_GT(contributionsNonVides, 200);
}

// Without violation management the relaxed grid allocates nothing more than the plain one, and
// with it, once warm, nothing more per evaluation than its potential violations.
TEST_F(EvaluationsAssouplies, NoAllocationBeyondThePlainGridWithoutManagement) {
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    const uint32_t prof = Prof();
    const uint32_t cours = UnCours(CoursSimple, 0, 0, 2);
    Lien(cours, Professeur, prof);
    for (uint32_t i = 0; i < 8; ++i) {
        const uint32_t autre = UnCours(CoursSimple, 0, 3 * i, 1);
        ModifierCours(autre, [](TypeCours& AC) { AC.Etat = Pose; });
        Lien(autre, Professeur, prof);
    }
    TJeuDeContraintesCours jeu(std::make_unique<TContexteContraintesCours>(B, info),
                               TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(false), false);
    jeu.AjouterContraintes(3, {new TContrainteNonSimultaneiteEssai(DiagPicOccupation)});
    auto assouplissements = JeuAssouplissementsEssai(B, {DiagPicOccupation});
    TValeursPlaces plain(info);
    TValeursPlacesAssouplies grille(info, assouplissements.get());
    auto allocations = [&](TValeursPlaces& AGrille) {
        for (int i = 0; i < 3; ++i)
            jeu.AppliquerContraintesCoursNumero(cours, CDomainePlein, meEvaluerCoursPlacesPossibles, false, {}, AGrille);
        TCompteurAllocationsEssai compteur;
        jeu.AppliquerContraintesCoursNumero(cours, CDomainePlein, meEvaluerCoursPlacesPossibles, false, {}, AGrille);
        return compteur.Nombre();
    };
    EXPECT_EQ(allocations(grille), allocations(plain));

    TGestionViolationsEssai gestion;
    gestion.Active = true;
    EcrireAssouplissementEssai(B, TypeGenreAssouplissement(0), true, 255);
    uint32_t violations = 0;
    const uint64_t avec = allocations(grille);
    for (uint32_t s = 0; s < info.PlacesParSemaine; ++s)
        for (TViolationPotentielle* v = grille.PremiereViolationALaPlace(s); v; v = grille.ViolationSuivanteMemePlace())
            ++violations;
    EXPECT_GT(violations, 8u);
    EXPECT_LE(avec, allocations(plain) + violations);
}

} // namespace
