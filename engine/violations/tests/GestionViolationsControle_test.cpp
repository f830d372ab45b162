// The consistency check of the violation tables (rows against the tables they name, placed
// courses evaluated again against what is recorded, the counts left while management is off)
// and the table of forced violations (fixed, counted, described and freed).

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContraintesCumulDemiJournee.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/tests/AssouplissementsEssai.h"
#include "engine/tests/ContraintesEssai.h"
#include "engine/tests/ModeCommitLocalEssai.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "engine/tests/ServiceViolationEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/violations/CorrecteurViolationsTlx.h"
#include "engine/violations/GestionViolationsBase.h"
#include "engine/violations/ViolationPotentielle.h"
#include "engine/violations/ViolationsForcees.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The tests insert the rows of both tables as they stand and run the manager over them.
class ControleViolations : public ModeleContraintesEssai {
protected:
    void SetUp() override {
        ModeleContraintesEssai::SetUp();
        P = Prof();
        PlacesParSemaine = B->ParametresGrille()->PlacesParSemaine();
        Trace.emplace(std::initializer_list<TypeTraceCalculateur>{});
    }
    void TearDown() override {
        Trace.reset();
        LibererJeuDAssouplissementsEtGrille();
        G_ValeursPlaces.reset();
        ModeleContraintesEssai::TearDown();
    }

    void Activer(bool AActif) { B->ParametresCalculateur()->SetViolationsActives(AActif); }
    // A course of the teacher placed (or not) at APlace for two places, every week.
    uint32_t CoursDuProf(uint32_t APlace, bool APose = true) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, 2);
        ModifierCours(c, [&](TypeCours& x) { x.Etat = APose ? Pose : APoser; });
        Lien(c, Professeur, P);
        return c;
    }
    // A violation of the teacher on day 0 over every week, without lunch window.
    TypeViolation ViolationDuProf(TypeDiagnostic ADiagnostic = DiagMaximumHoraireRessourceJourneeAB) const {
        TypeViolation v{};
        v.FIdentite = TypeIdentiteViolation{Professeur, P, 0, 0, pvJournee, ADiagnostic, 0};
        v.FDomaineViole = CDomainePlein;
        v.FDebutDP = PlacesParSemaine;
        return v;
    }
    uint32_t Relation(uint32_t AViolation, uint32_t ACours) {
        TypeRelationViolationCours r{};
        r.FNumeroViolation = AViolation;
        r.FNumeroCours = r.FNumeroCoursPere = ACours;
        r.FContribution.FDomaineContribue = CDomainePlein;
        return Inserer(B->XiRelationViolationCours(), r);
    }
    void ViderTables() {
        B->XiViolation()->Vider();
        B->XiRelationViolationCours()->Vider();
    }
    // The check's answer; its problem lines kept in Rapports.
    bool Verifier(TJeuDeContraintesCours* AJeu = nullptr) {
        TTraceCalculEssai::Lignes().clear();
        // The representative weeks of the courses as they now stand.
        if (AJeu) CalculerParametresEvaluation(*B);
        TGestionViolationsBase gestion(AJeu);
        const bool resultat = gestion.VerifierCoherenceXis(false, false);
        Rapports.clear();
        for (const std::string& l : TTraceCalculEssai::Lignes())
            if (l.rfind("!!! ", 0) == 0) Rapports.push_back(l);
        return resultat;
    }
    static std::string Rapport(uint32_t ANumero, const std::string& ATexte) {
        return "!!! " + std::to_string(ANumero) + " : " + ATexte;
    }

    std::optional<TTraceCalculEssai> Trace;
    std::vector<std::string> Rapports;
    uint32_t P = 0;
    uint32_t PlacesParSemaine = 0;
};

TEST_F(ControleViolations, WithManagementOffOnlyTheRowCountsAreReported) {
    EXPECT_TRUE(Verifier());
    EXPECT_EQ(TTraceCalculEssai::Lignes(), (std::vector<std::string>{"==== Début vérifications xis ====",
                                                                     "==== Fin vérifications xis ===="}));

    const uint32_t v = Inserer(B->XiViolation(), ViolationDuProf());
    Inserer(B->XiViolation(), ViolationDuProf(DiagPlageHoraireGarantie));
    for (int i = 0; i < 3; ++i) Relation(v, CoursDuProf(0));
    EXPECT_FALSE(Verifier());
    EXPECT_EQ(Rapports, (std::vector<std::string>{
                            Rapport(2, "nb violations > 0 alors que désactivées"),
                            Rapport(3, "nb relations violation-cours > 0 alors que désactivées")}));
}

// One consistent violation with its relation, then each fault alone.
TEST_F(ControleViolations, RowsThatNameWhatIsGoneOrAreMalformedAreReported) {
    Activer(true);
    const uint32_t c = CoursDuProf(0);
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2);
    struct TNumeros {
        uint32_t V, V2;
    };
    const struct {
        const char* Nom;
        std::function<void(TypeViolation&, TypeRelationViolationCours&)> Modifier;
        bool ViolationSansRelation;
        std::function<std::vector<std::string>(const TNumeros&)> Attendus;
    } cas[] = {
        {"consistent", [](auto&, auto&) {}, false,
         [](const TNumeros&) { return std::vector<std::string>{}; }},
        {"course gone", [](auto&, auto& r) { r.FNumeroCours = r.FNumeroCoursPere = 999; }, false,
         [](const TNumeros&) { return std::vector{Rapport(999, "cours en violation n'existe plus")}; }},
        {"father course", [&](auto&, auto& r) { r.FNumeroCours = r.FNumeroCoursPere = pere; }, false,
         [&](const TNumeros&) { return std::vector{Rapport(pere, "cours père en violation")}; }},
        {"violation gone", [](auto&, auto& r) { r.FNumeroViolation = 777; }, false,
         [](const TNumeros& n) {
             return std::vector{Rapport(777, "violation en relation n'existe plus"),
                                Rapport(n.V, "violation sans relations")};
         }},
        {"teacher gone", [](auto& v, auto&) { v.FIdentite.FNumeroRessource = 555; }, false,
         [](const TNumeros&) { return std::vector{Rapport(555, "Professeur en violation n'existe plus")}; }},
        {"room gone",
         [](auto& v, auto&) { v.FIdentite = {Salle, 556, 0, 0, pvJournee, DiagPicOccupation, 0}; }, false,
         [](const TNumeros&) { return std::vector{Rapport(556, "Salle en violation n'existe plus")}; }},
        {"invalid range", [](auto& v, auto&) { v.FIdentite.FPlage = pvInvalide; }, false,
         [](const TNumeros& n) { return std::vector{Rapport(n.V, "violation plagée pvInvalide")}; }},
        {"lunch window on a day", [](auto& v, auto&) { v.FDebutDP = 4; }, false,
         [](const TNumeros& n) {
             return std::vector{Rapport(n.V, "violation dépendante DP mais plage en journees")};
         }},
        {"lunch window on the week",
         [](auto& v, auto&) {
             v.FIdentite.FPlage = pvSemaine;
             v.FDebutDP = 4;
         },
         false,
         [](const TNumeros& n) {
             return std::vector{Rapport(n.V, "violation dépendante DP mais plage en journees")};
         }},
        {"lunch window on a morning or evening",
         [](auto& v, auto&) {
             v.FIdentite.FPlage = pvMatinOuSoir;
             v.FDebutDP = 4;
         },
         false, [](const TNumeros&) { return std::vector<std::string>{}; }},
        {"violation without relations", [](auto&, auto&) {}, true,
         [](const TNumeros& n) { return std::vector{Rapport(n.V2, "violation sans relations")}; }},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        ViderTables();
        TypeViolation v = ViolationDuProf();
        TypeRelationViolationCours r{};
        r.FNumeroCours = r.FNumeroCoursPere = c;
        r.FContribution.FDomaineContribue = CDomainePlein;
        k.Modifier(v, r);
        TNumeros n{Inserer(B->XiViolation(), v), 0};
        if (r.FNumeroViolation == 0) r.FNumeroViolation = n.V;
        Inserer(B->XiRelationViolationCours(), r);
        if (k.ViolationSansRelation)
            n.V2 = Inserer(B->XiViolation(), ViolationDuProf(DiagPlageHoraireGarantie));
        const std::vector<std::string> attendus = k.Attendus(n);
        EXPECT_EQ(Verifier(), attendus.empty());
        EXPECT_EQ(Rapports, attendus);
    }
}

// Two courses of the teacher on the same places break a rule (the non-simultaneity test
// constraint writing the maximum-hours diagnostic); a course alone breaks none.
class ControleViolationsEvaluees : public ControleViolations {
protected:
    void SetUp() override {
        ControleViolations::SetUp();
        Activer(true);
        JeuAvec({{3, new TContrainteNonSimultaneiteEssai(DiagMaximumHoraireRessourceJourneeAB)}});
        G_ValeursPlaces = std::make_unique<TValeursPlaces>(Info);
    }
    void TearDown() override {
        ReinitialiserParametresEvaluation();
        ControleViolations::TearDown();
    }
};

TEST_F(ControleViolationsEvaluees, AnOverlapIsReportedUntilItIsRecorded) {
    const uint32_t a = CoursDuProf(0);
    const uint32_t b = CoursDuProf(0);
    CoursDuProf(0, false);             // not placed: not evaluated
    CoursDuProf(PlacesParSemaine + 5); // a damaged place outside the grid: left alone
    EXPECT_FALSE(Verifier(Jeu.get()));
    EXPECT_EQ(Rapports, (std::vector{Rapport(a, "cours évalué avec violations non répertoriées"),
                                     Rapport(b, "cours évalué avec violations non répertoriées")}));

    const uint32_t v = Inserer(B->XiViolation(), ViolationDuProf());
    Relation(v, a);
    TypeRelationViolationCours esclave{};
    esclave.FNumeroViolation = v;
    esclave.FNumeroCours = esclave.FNumeroCoursPere = a;
    esclave.FContribution.FNumeroCompliceEsclave = b; // b takes part as the slave
    esclave.FContribution.FDomaineContribue = CDomainePlein;
    Inserer(B->XiRelationViolationCours(), esclave);
    EXPECT_TRUE(Verifier(Jeu.get()));
    EXPECT_TRUE(Rapports.empty());
}

TEST_F(ControleViolationsEvaluees, ACleanCourseRecordedInAViolationIsReportedUnlessTheRuleSpansTheWeek) {
    const uint32_t c = CoursDuProf(4);
    const uint32_t nonPlace = CoursDuProf(4, false);
    const struct {
        TypeDiagnostic Diagnostic;
        bool Signale;
    } cas[] = {
        {DiagMaximumHoraireRessourceJourneeAB, true},
        {DiagSitesIncompatiblesDureeTrajet, true},
        {DiagPlageHoraireGarantie, false},
        {DiagDemiJourneeTravaillee, false},
        {DiagJoursEcourtesGarantis, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(DiagnosticEnChaineCourte(k.Diagnostic)));
        ViderTables();
        const uint32_t v = Inserer(B->XiViolation(), ViolationDuProf(k.Diagnostic));
        Relation(v, c);
        Relation(v, nonPlace);
        EXPECT_EQ(Verifier(Jeu.get()), !k.Signale);
        const std::vector<std::string> attendus =
            k.Signale ? std::vector{Rapport(c, "cours recensé en violation diag " +
                                                   ToUtf8(DiagnosticEnChaineCourte(k.Diagnostic)) +
                                                   " mais pas évalué mauvais")}
                      : std::vector<std::string>{};
        EXPECT_EQ(Rapports, attendus);
    }
    // Weeks the relation does not contribute on do not count.
    ViderTables();
    const uint32_t v = Inserer(B->XiViolation(), ViolationDuProf());
    TypeRelationViolationCours r{};
    r.FNumeroViolation = v;
    r.FNumeroCours = r.FNumeroCoursPere = c;
    Inserer(B->XiRelationViolationCours(), r);
    EXPECT_TRUE(Verifier(Jeu.get()));
}

// The process's manager over a teacher's day limit of three places, kept by the base's own
// rebuild: two courses of two places on day 0 share one violation.
class ControleViolationsReconstruites : public ControleViolations {
protected:
    void SetUp() override {
        ControleViolations::SetUp();
        Representatives = G_DomaineSemainesRepresentatives;
        G_DomaineSemainesRepresentatives = CDomainePlein;
        ModeCommit.emplace();
        TypeTableauAssouplissements tous = B->ParametresCalculateur()->Valeurs().Assouplissements;
        tous[aspMaxHoraireProf] = TypeAssouplissement{true, 20, 6, 0};
        B->ParametresCalculateur()->ChargerAssouplissements(tous);
        Service.emplace(B);
        CreerJeuDAssouplissementsEtGrille(B);
        JeuAvec({{3, new TContrainteMaxHeureRessource(
                         TypeDiagnostics{DiagMaximumHoraireRessourceJourneeQ,
                                         DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ,
                                         DiagMaximumHoraireRessourceMatinOuSoirQ},
                         DiagMaximumHoraireRessourceJourneeAB, false, nullptr)}});
        G_JeuDeContraintesCours = std::move(Jeu);
        ContraintesProf(P, [](TypeContraintesProfesseur& x) { x.MaxHeuresParJour = 3; });
        A = CoursDuProf(0);
        Bis = CoursDuProf(2);
        CreerGestionViolations();
        G_Violations->Activer(true);
    }
    void TearDown() override {
        LibererGestionViolations();
        G_JeuDeContraintesCours.reset();
        Service.reset();
        ModeCommit.reset();
        G_DomaineSemainesRepresentatives = Representatives;
        ControleViolations::TearDown();
    }
    bool VerifierAvecReconstruction() {
        TTraceCalculEssai::Lignes().clear();
        const bool resultat = G_Violations->VerifierCoherenceXis(true, false);
        Rapports.clear();
        for (const std::string& l : TTraceCalculEssai::Lignes())
            if (l.rfind("!!! ", 0) == 0) Rapports.push_back(l);
        return resultat;
    }

    TypeDomaine Representatives;
    std::optional<TModeCommitLocalEssai> ModeCommit;
    std::optional<TServiceViolationEssai> Service;
    uint32_t A = 0, Bis = 0;
};

TEST_F(ControleViolationsReconstruites, TablesAsTheRebuildLeavesThemAreConsistent) {
    ASSERT_EQ(B->XiViolation()->NombreArticles(), 1u);
    ASSERT_EQ(B->XiRelationViolationCours()->NombreArticles(), 2u);
    EXPECT_TRUE(VerifierAvecReconstruction());
    EXPECT_TRUE(Rapports.empty());
    EXPECT_NE(std::find(TTraceCalculEssai::Lignes().begin(), TTraceCalculEssai::Lignes().end(),
                        "==== (reconstruction pour vérification) ===="),
              TTraceCalculEssai::Lignes().end());
    EXPECT_EQ(B->XiViolation()->NombreArticles(), 1u);
    EXPECT_EQ(B->XiRelationViolationCours()->NombreArticles(), 2u);
}

// The recorded violation replaced by a stale one that names only the first course: the second
// course is bad without a record, and the rebuild brings one more relation and loses the stale
// identity.
TEST_F(ControleViolationsReconstruites, WhatTheRebuildAddsOrLosesIsReported) {
    ViderTables();
    const uint32_t perimee = Inserer(B->XiViolation(), ViolationDuProf(DiagMaximumHoraireRessourceMatinAB));
    Relation(perimee, A);
    EXPECT_FALSE(VerifierAvecReconstruction());
    EXPECT_EQ(
        Rapports,
        (std::vector{Rapport(Bis, "cours évalué avec violations non répertoriées"),
                     Rapport(1, "relations cours-violation de PLUS reconstruites qu'initiales"),
                     Rapport(P, "Professeur a perdu une violation diag " +
                                    ToUtf8(DiagnosticEnChaineCourte(DiagMaximumHoraireRessourceMatinAB)) +
                                    " après reconstruction")}));

    // Now rebuilt; one row of each more than the rebuild makes.
    const uint32_t enTrop = Inserer(B->XiViolation(), ViolationDuProf(DiagMaximumHoraireRessourceSoirAB));
    Relation(enTrop, Bis);
    EXPECT_FALSE(VerifierAvecReconstruction());
    EXPECT_EQ(
        Rapports,
        (std::vector{Rapport(1, "relations cours-violation de MOINS reconstruites qu'initiales"),
                     Rapport(P, "Professeur a perdu une violation diag " +
                                    ToUtf8(DiagnosticEnChaineCourte(DiagMaximumHoraireRessourceSoirAB)) +
                                    " après reconstruction")}));
}

TEST_F(ControleViolationsReconstruites, TheCorrectorSwitchesManagementOff) {
    ASSERT_TRUE(G_Violations->GestionActive());
    ComPtr<ICorrecteurViolation> correcteur(new TCorrecteurViolationsTlx);
    correcteur->DesactiverGestionViolations();
    EXPECT_FALSE(G_Violations->GestionActive());
    EXPECT_EQ(B->XiViolation()->NombreArticles(), 0u);
    EXPECT_EQ(B->XiRelationViolationCours()->NombreArticles(), 0u);
    // Off already: nothing more happens.
    correcteur->DesactiverGestionViolations();
    EXPECT_FALSE(G_Violations->GestionActive());
}

// Forced violations: the teacher may work one place a day, and his violation of the maximum
// hours holds 2, 3 and 4 places over three weeks.
class ViolationsForceesFixees : public ControleViolations {
protected:
    void SetUp() override {
        ControleViolations::SetUp();
        Activer(true);
        Service.emplace();
        CreerJeuDAssouplissementsEtGrille(B);
        ContraintesProf(P, [](TypeContraintesProfesseur& c) { c.MaxHeuresParJour = 1; });
        TypeViolation v = ViolationDuProf();
        v.FDomaineViole = SemainesEssai({3, 4, 5});
        for (uint32_t s = 3; s <= 5; ++s) v.FQuantiteHebdo[s - 1].SetPlaces(int8_t(s - 1));
        Violation = Inserer(B->XiViolation(), v);
        Identite = v.FIdentite;
        Modele = v;
        // Another teacher's violation, and one of a rule without relaxation: never forced.
        TypeViolation autre = v;
        autre.FIdentite.FNumeroRessource = Prof();
        Inserer(B->XiViolation(), autre);
        TypeViolation sansAssouplissement = v;
        sansAssouplissement.FIdentite.FDiagnostic = DiagSitesIncompatiblesDureeTrajet;
        Inserer(B->XiViolation(), sansAssouplissement);
        Gestion.emplace(nullptr);
    }
    void TearDown() override {
        Gestion.reset();
        Service.reset();
        ControleViolations::TearDown();
    }
    TAssouplissementMaxHoraireRessource* MaxHoraire() const {
        return static_cast<TAssouplissementMaxHoraireRessource*>(G_JeuDAssouplissements->Element(0));
    }

    std::optional<TServiceAssouplissementsEssai> Service;
    std::optional<TGestionViolationsBase> Gestion;
    uint32_t Violation = 0;
    TypeIdentiteViolation Identite{};
    TypeViolation Modele{};
};

TEST_F(ViolationsForceesFixees, FixedCountedDescribedAndFreed) {
    // The other teacher's violation is forced too; take only this teacher's in the counts.
    EcrireAssouplissementEssai(B, aspMaxHoraireProf, false, 0);
    Gestion->FixerLesViolationsForcees(G_JeuDAssouplissements.get(), SemainesEssai({1, 2, 3, 4}));
    ASSERT_TRUE(Gestion->AvecViolationsForcees());
    TXiViolationForcee* table = Gestion->TableViolationForcee();
    ASSERT_EQ(table->NombreArticles(), 2u);

    const TypeViolationForcee* f = Gestion->ChercherViolationForcee(Identite);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Gestion->ViolationForceeCourante(), f);
    EXPECT_EQ(f->FDomaineForce, SemainesEssai({3, 4}));
    for (uint32_t s = 1; s <= 52; ++s) {
        SCOPED_TRACE(s);
        TypeDeltaSeuilViolation attendu{};
        if (s == 3 || s == 4)
            attendu = MaxHoraire()->DeltaSeuilNormal(Identite, Modele.FQuantiteHebdo[s - 1]);
        EXPECT_EQ(f->FDeltaHebdo[s - 1].FRespecte, attendu.FRespecte);
        EXPECT_EQ(DeltaSeuilEnChaine(Identite.FDiagnostic, f->FDeltaHebdo[s - 1]),
                  DeltaSeuilEnChaine(Identite.FDiagnostic, attendu));
    }
    EXPECT_FALSE(f->FDeltaHebdo[2].FRespecte); // 2 places where 1 is allowed

    const struct {
        TypeGenreRessource Genre;
        uint32_t Numero;
        TypeDiagnostic Diagnostic;
        TypeDomaine Domaine;
        int32_t Nombre;
    } comptes[] = {
        {Professeur, P, DiagMaximumHoraireRessourceJourneeAB, SemainesEssai({4}), 1},
        {Professeur, P, DiagMaximumHoraireRessourceJourneeAB, SemainesEssai({5}), 0}, // weeks not fixed
        {Professeur, P, DiagSitesIncompatiblesDureeTrajet, CDomainePlein, 0},
        {Classe, P, DiagMaximumHoraireRessourceJourneeAB, CDomainePlein, 0},
    };
    for (const auto& k : comptes) {
        SCOPED_TRACE(ToUtf8(k.Domaine.ToString()));
        EXPECT_EQ(Gestion->NombreDeViolationsForceesFixees(k.Genre, k.Numero, k.Diagnostic, k.Domaine),
                  k.Nombre);
    }

    const uint32_t numero = table->NumeroArticleCourant();
    EXPECT_EQ(ToUtf8(Gestion->StrPointeurViolationForcee()),
              "#" + std::to_string(numero) + " diag " +
                  ToUtf8(DiagnosticEnChaineCourte(Identite.FDiagnostic)) + " Professeur " +
                  std::to_string(P) + " jours 0-0 plage journée dom " +
                  ToUtf8(SemainesEssai({3, 4}).ToString()) + " d[1] " +
                  ToUtf8(DeltaSeuilEnChaine(Identite.FDiagnostic, TypeDeltaSeuilViolation{})) + " d[2] " +
                  ToUtf8(DeltaSeuilEnChaine(Identite.FDiagnostic, TypeDeltaSeuilViolation{})));

    Gestion->LibererLesViolationsForcees();
    EXPECT_FALSE(Gestion->AvecViolationsForcees());
    EXPECT_EQ(Gestion->ViolationForceeCourante(), nullptr);
    EXPECT_EQ(Gestion->ChercherViolationForcee(Identite), nullptr);
    EXPECT_EQ(Gestion->StrPointeurViolationForcee(), String());
}

// With relaxing allowed, only what the relaxation does not tolerate is forced; with relaxing
// not allowed, every violation that has a relaxation is; with management off, nothing is built.
TEST_F(ViolationsForceesFixees, WhichViolationsAreForced) {
    const struct {
        bool Gestion, JeuActif, AssouplissementActif;
        bool AvecTable, Forcee;
    } cas[] = {
        {true, true, true, true, false}, // one violation allowed, threshold +1 tolerates 2 places
        {true, true, false, true, true}, // relaxation off: none allowed
        {true, false, true, true, true}, // relaxing not allowed
        {false, true, false, false, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.Gestion << k.JeuActif << k.AssouplissementActif);
        Activer(k.Gestion);
        EcrireAssouplissementEssai(B, aspMaxHoraireProf, k.AssouplissementActif, 1);
        MaxHoraire()->SetPlus(1);
        G_JeuDAssouplissements->JeuActif = k.JeuActif;
        Gestion->FixerLesViolationsForcees(G_JeuDAssouplissements.get(), SemainesEssai({3}));
        EXPECT_EQ(Gestion->AvecViolationsForcees(), k.AvecTable);
        if (k.AvecTable) {
            EXPECT_EQ(Gestion->ChercherViolationForcee(Identite) != nullptr, k.Forcee);
        }
        Gestion->LibererLesViolationsForcees();
    }
}

TEST(TableViolationsForcees, KeysAndWindow) {
    TXiViolationForcee table;
    const auto forcee = [](TypeGenreRessource AGenre, uint32_t ANumero, TypeDiagnostic ADiagnostic) {
        TypeViolationForcee f{};
        f.FIdentite = TypeIdentiteViolation{AGenre, ANumero, 1, 2, pvMatin, ADiagnostic, 0};
        return f;
    };
    EXPECT_EQ(table.Creer(forcee(Professeur, 7, DiagPlageHoraireGarantie)), 1u);
    EXPECT_EQ(table.Creer(forcee(Salle, 7, DiagPicOccupation)), 2u);
    EXPECT_EQ(table.Creer(forcee(Professeur, 7, DiagDemiJourneeTravaillee)), 3u);
    EXPECT_EQ(table.NumeroArticleCourant(), 3u);
    EXPECT_THROW(table.Creer(forcee(Salle, 7, DiagPicOccupation)), EListError);
    EXPECT_EQ(table.NombreArticles(), 3u);

    EXPECT_EQ(table.NumerosDeRessource(Professeur, 7), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(table.NumerosDeRessource(Classe, 7).empty());
    EXPECT_EQ(table.ChercherIdentite(forcee(Salle, 7, DiagPicOccupation).FIdentite), 2u);
    EXPECT_EQ(table.Courant()->FIdentite.FGenreRessource, Salle);
    EXPECT_EQ(table.ChercherIdentite(forcee(Salle, 8, DiagPicOccupation).FIdentite), 0u);
    EXPECT_EQ(table.Courant(), nullptr);
    EXPECT_FALSE(table.Acceder(4));
    EXPECT_THROW(table.Lire(4), EListError);

    table.Vider();
    EXPECT_EQ(table.NombreArticles(), 0u);
    EXPECT_EQ(table.Creer(forcee(Professeur, 7, DiagPlageHoraireGarantie)), 1u);
}

} // namespace
