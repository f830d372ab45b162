// The recording of violations: rows created, found and deleted, the accomplice counts of a
// recount, the weeks kept without a course, and the relaxed grid's questions.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/tests/AssouplissementsEssai.h"
#include "engine/tests/GestionViolationsEssai.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/violations/GestionViolations.h"
#include "engine/violations/ViolationsPourAssouplissement.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class EnregistrementViolations : public ModeleContraintesEssai {
protected:
    void SetUp() override {
        ModeleContraintesEssai::SetUp();
        Representatives = G_DomaineSemainesRepresentatives;
        G_DomaineSemainesRepresentatives = CDomainePlein;
        // Three weeks of the year's every-week frequency.
        const TypeDomaine annee = B->ParametresAnnee()->DomainesFrequences()[H] * CMasqueDomaine;
        for (uint32_t w = 1; w <= 52 && S.size() < 3; ++w)
            if (annee.Contient(w)) S.push_back(w);
        ASSERT_EQ(S.size(), 3u);
        PlacesParSemaine = B->ParametresGrille()->PlacesParSemaine();
        P = Prof();
        Gestion.emplace();
    }
    void TearDown() override {
        Gestion.reset();
        G_DomaineSemainesRepresentatives = Representatives;
        LibererJeuDAssouplissementsEtGrille();
        ModeleContraintesEssai::TearDown();
    }

    TypeDomaine Semaines(std::initializer_list<size_t> AIndices) const {
        TypeDomaine d;
        for (size_t i : AIndices) d.AjouterSemaine(S[i]);
        return d;
    }
    // A course of the teacher placed at place 0 for two places over the weeks.
    uint32_t CoursPose(const TypeDomaine& ASemaines) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
        ModifierCours(c, [&](TypeCours& x) {
            x.DomaineCours = x.DomainePotentiel = ASemaines;
            x.Etat = Pose;
        });
        Lien(c, Professeur, P);
        return c;
    }
    // The teacher's (or the resource's) day-0 maximum hours, over the weeks, sharing the places
    // of day 0.
    TViolationPotentielle Potentielle(const TypeDomaine& ASemaines, TypePlageViolation APlage = pvJournee,
                                      uint32_t ADebutDP = UINT32_MAX, TypeGenreRessource AGenre = Professeur,
                                      uint32_t ANumero = 0,
                                      TypeDiagnostic ADiagnostic = DiagMaximumHoraireRessourceJourneeAB) {
        TypePreViolation pre{};
        pre.FIdentite.FGenreRessource = AGenre;
        pre.FIdentite.FNumeroRessource = ANumero != 0 ? ANumero : P;
        pre.FIdentite.FPlage = APlage;
        pre.FIdentite.FDiagnostic = ADiagnostic;
        pre.FDomaine = ASemaines;
        pre.FDebutDP = ADebutDP == UINT32_MAX ? PlacesParSemaine : ADebutDP;
        pre.FDebutComplicite = 0;
        pre.FDureeComplicite = B->ParametresGrille()->PlacesParJour();
        return TViolationPotentielle(pre);
    }
    bool Poser(uint32_t ACours, TViolationPotentielle& APotentielle) {
        B->XiCours()->GestionCourant()->Acceder(ACours);
        return Gestion->PoserViolationPotentielle(CDomainePlein, APotentielle, nullptr);
    }
    std::vector<TypeViolation> Violations() const {
        std::vector<TypeViolation> v;
        for (uint32_t n : *B->XiViolation()) v.push_back(B->XiViolation()->GetArticleExistant(n)->Contenu());
        return v;
    }
    TypeRelationViolationCours RelationDe(uint32_t ACours) const {
        TypeRelationViolationCours trouvee{};
        for (uint32_t n : *B->XiRelationViolationCours()) {
            const TypeRelationViolationCours& r =
                B->XiRelationViolationCours()->GetArticleExistant(n)->Contenu();
            if (r.FNumeroCours == ACours) trouvee = r;
        }
        return trouvee;
    }
    size_t NombreRelations() const { return B->XiRelationViolationCours()->NombreArticles(); }
    // The list the relaxed grid reads answers both questions as the manager does, over each
    // week set, and its walk leaves the violation cursor where it was.
    void ExpectListeRepondCommeQuestions(const TypeIdentiteViolation& AId, uint32_t ASaufCours,
                                         std::initializer_list<TypeDomaine> ADomaines) {
        const uint32_t courante = B->XiViolation()->GestionCourant()->NumeroArticleCourant();
        std::vector<TypeViolationSemblable> liste;
        Gestion->ListerViolationsSemblables(AId.FGenreRessource, AId.FNumeroRessource, AId.FDiagnostic,
                                            ASaufCours, liste);
        EXPECT_EQ(B->XiViolation()->GestionCourant()->NumeroArticleCourant(), courante);
        for (const TypeDomaine& d : ADomaines) {
            SCOPED_TRACE(d.Semaines());
            EXPECT_EQ(NombreDeViolationsSemblables(liste, AId, d, ASaufCours),
                      Gestion->NombreDeViolationsSemblables(AId, d, ASaufCours));
            EXPECT_EQ(ViolationSemblableMemesJours(liste, AId, d, ASaufCours),
                      Gestion->ViolationSemblableMemesJours(AId, d, ASaufCours));
        }
    }

    TypeDomaine Representatives;
    std::vector<uint32_t> S;
    uint32_t PlacesParSemaine = 0;
    uint32_t P = 0;
    std::optional<TGestionViolationsTablesEssai> Gestion;
};

TEST_F(EnregistrementViolations, ARecountStartsTheAccompliceUnitsOfItsWeeksAgain) {
    const uint32_t a = CoursPose(Semaines({0, 1}));
    TViolationPotentielle va = Potentielle(Semaines({0, 1}));
    ASSERT_TRUE(Poser(a, va));
    // b, placed next, brings a new week: its weeks are recounted, b and then a counted once each
    // (a second time for a, had its earlier unit been kept).
    const uint32_t b = CoursPose(Semaines({1, 2}));
    TViolationPotentielle vb = Potentielle(Semaines({1, 2}));
    ASSERT_TRUE(Poser(b, vb));
    const std::vector<TypeViolation> violations = Violations();
    ASSERT_EQ(violations.size(), 1u);
    const TypeViolation& r = violations[0];
    EXPECT_EQ(r.FDomaineViole, Semaines({0, 1, 2}));
    const int32_t unites[] = {1, 2, 1};
    const int8_t places[] = {2, 4, 2};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.FNbComplicesHebdo[S[i] - 1], unites[i]);
        EXPECT_EQ(r.FQuantiteHebdo[S[i] - 1].Places(), places[i]);
    }
    // With two units in the shared week, neither course alone keeps the violation there.
    EXPECT_TRUE((RelationDe(a).FDomaineVioleSiCoursAbsent * Semaines({1})).EstVide());
    EXPECT_TRUE((RelationDe(b).FDomaineVioleSiCoursAbsent * Semaines({1})).EstVide());
    EXPECT_EQ(RelationDe(a).FContribution.FDomaineContribue, Semaines({0, 1}));
    EXPECT_EQ(NombreRelations(), 2u);
}

TEST_F(EnregistrementViolations, RecordingTheSameCourseTwiceAddsNothing) {
    const uint32_t a = CoursPose(Semaines({0, 1}));
    TViolationPotentielle v = Potentielle(Semaines({0, 1}));
    ASSERT_TRUE(Poser(a, v));
    const std::vector<TypeViolation> avant = Violations();
    ASSERT_TRUE(Poser(a, v));
    const std::vector<TypeViolation> apres = Violations();
    ASSERT_EQ(apres.size(), 1u);
    for (uint32_t w = 1; w <= 52; ++w) {
        EXPECT_EQ(apres[0].FNbComplicesHebdo[w - 1], avant[0].FNbComplicesHebdo[w - 1]) << w;
        EXPECT_EQ(apres[0].FQuantiteHebdo[w - 1], avant[0].FQuantiteHebdo[w - 1]) << w;
    }
    EXPECT_EQ(NombreRelations(), 1u);
}

TEST_F(EnregistrementViolations, NothingIsRecordedWithoutACommonWeekOrForATransientPart) {
    const uint32_t a = CoursPose(Semaines({0, 1}));
    struct Cas {
        const char* Nom;
        TypeDomaine Representatives;
        TypePlageViolation Plage;
    } const cas[] = {
        {"transitoire", CDomainePlein, pvTransitoire},
        {"hors semaines representatives", Semaines({2}), pvJournee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        G_DomaineSemainesRepresentatives = c.Representatives;
        TViolationPotentielle v = Potentielle(Semaines({0, 1}), c.Plage);
        EXPECT_FALSE(Poser(a, v));
        EXPECT_TRUE(Violations().empty());
        EXPECT_EQ(NombreRelations(), 0u);
    }
}

TEST_F(EnregistrementViolations, AnotherLunchBreakWindowReplacesTheViolationAndItsRelations) {
    const uint32_t a = CoursPose(Semaines({0})), b = CoursPose(Semaines({0}));
    TViolationPotentielle v = Potentielle(Semaines({0}));
    ASSERT_TRUE(Poser(a, v));
    ASSERT_TRUE(Poser(b, v));
    EXPECT_EQ(NombreRelations(), 2u);
    TViolationPotentielle midi = Potentielle(Semaines({0}), pvJournee, 4);
    ASSERT_TRUE(Poser(a, midi));
    const std::vector<TypeViolation> violations = Violations();
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].FDebutDP, 4u);
    // Made again from a: b, still placed, is recounted into it.
    EXPECT_EQ(violations[0].FNbComplicesHebdo[S[0] - 1], 2);
    EXPECT_EQ(NombreRelations(), 2u);
}

TEST_F(EnregistrementViolations, QuestionsSeeTheResourceFamilyUnderTheAskedDiagnosticOnly) {
    // A violation of the teacher under one diagnostic and one of a class's part under another:
    // each diagnostic has rows, so only the filter on it keeps them apart.
    const TypeDiagnostic limite = DiagMaximumHoraireRessourceJourneeAB,
                         autre = DiagMaximumHoraireRessourceJourneeQ;
    const uint32_t k = UneClasse(), partie = Partie(k, UnePartition(k));
    const uint32_t a = CoursPose(Semaines({0}));
    Lien(a, PartieDivision, partie);
    TViolationPotentielle prof = Potentielle(Semaines({0}));
    TViolationPotentielle dePartie =
        Potentielle(Semaines({0}), pvJournee, UINT32_MAX, PartieDivision, partie, autre);
    ASSERT_TRUE(Poser(a, prof));
    ASSERT_TRUE(Poser(a, dePartie));
    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Numero;
        TypeDiagnostic Diagnostic;
        int32_t Semblables;
    } const cas[] = {
        {"teacher", Professeur, P, limite, 1},
        {"teacher, another diagnostic", Professeur, P, autre, 0},
        {"another teacher", Professeur, Prof(), limite, 0},
        {"the part's class, through its family", Classe, k, autre, 1},
        {"the class, another diagnostic", Classe, k, limite, 0},
        {"a class without violations", Classe, UneClasse(), autre, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeIdentiteViolation id = prof.Identite();
        id.FGenreRessource = c.Genre;
        id.FNumeroRessource = c.Numero;
        id.FDiagnostic = c.Diagnostic;
        EXPECT_EQ(Gestion->NombreDeViolationsSemblables(id, CDomainePlein, 0), c.Semblables);
        EXPECT_EQ(Gestion->ViolationSemblableMemesJours(id, Semaines({0}), 0), c.Semblables > 0);
        ExpectListeRepondCommeQuestions(id, 0, {CDomainePlein, Semaines({0}), Semaines({1})});
        ExpectListeRepondCommeQuestions(id, a, {CDomainePlein, Semaines({0})});
    }
    EXPECT_EQ(Gestion->DiagnosticsViolesPourRessource(Classe, k, CDomainePlein, 0), TypeDiagnostics{autre});
    EXPECT_TRUE(Gestion->DiagnosticsViolesPourRessource(Classe, UneClasse(), CDomainePlein, 0).Empty());
}

TEST_F(EnregistrementViolations, QuestionsOfTheRelaxedGrid) {
    const uint32_t a = CoursPose(Semaines({0, 1})), b = CoursPose(Semaines({0}));
    TViolationPotentielle v = Potentielle(Semaines({0, 1}));
    ASSERT_TRUE(Poser(a, v));
    ASSERT_TRUE(Poser(b, v));
    const TypeIdentiteViolation id = v.Identite();
    EXPECT_EQ(Gestion->NombreDeViolationsSemblables(id, CDomainePlein, 0), 1);
    // Left out, the violation itself is not counted.
    EXPECT_EQ(Gestion->NombreDeViolationsSemblables(id, CDomainePlein, a), 0);
    EXPECT_TRUE(Gestion->ViolationSemblableMemesJours(id, Semaines({1}), 0));
    EXPECT_FALSE(Gestion->ViolationSemblableMemesJours(id, Semaines({2}), 0));
    EXPECT_EQ(Gestion->DiagnosticsViolesPourRessource(Professeur, P, CDomainePlein, 0),
              TypeDiagnostics{DiagMaximumHoraireRessourceJourneeAB});
    EXPECT_TRUE(Gestion->DiagnosticsViolesPourRessource(Professeur, P, Semaines({2}), 0).Empty());
    ASSERT_TRUE(Gestion->ChercherViolation(id));
    EXPECT_EQ(Gestion->LaViolationCouranteEstForcee(nullptr, CDomainePlein),
              TypeCauseViolationForcee{vfForceeParSeuil});
    // Week 1 has one unit (a alone): without a it is no longer violated there.
    EXPECT_EQ(Gestion->DomaineVioleSansCours(a) * Semaines({1}), CDomaineVide);

    TypeEnsembleCardinal maitres, esclaves;
    B->XiCours()->GestionCourant()->Acceder(a);
    Gestion->AjouterRelationsViolationsCoursCourant(CDomainePlein, {}, maitres, esclaves);
    EXPECT_EQ(maitres.Count(), 1);
    EXPECT_EQ(esclaves.Count(), 0);
    int32_t vus = 0;
    Gestion->ParcourirRelationsViolationsCoursCourant(
        [&](bool AEsclave, const TypeDomaine&, TGestionViolations* G, void*) {
            EXPECT_FALSE(AEsclave);
            EXPECT_EQ(G->TableRelationViolationCours()->Courant().Contenu.FNumeroCours, a);
            ++vus;
            return false;
        },
        CDomainePlein, {DiagPicOccupation}, nullptr);
    EXPECT_EQ(vus, 0); // another diagnostic
    Gestion->ParcourirRelationsViolationsCoursCourant(
        [&](bool, const TypeDomaine&, TGestionViolations*, void*) { return ++vus, false; }, CDomainePlein, {},
        nullptr);
    EXPECT_EQ(vus, 1);
    EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), a);
}

TEST_F(EnregistrementViolations, OneListAnswersBothQuestionsForEveryIdentityAndWeekSet) {
    // Two identities of the teacher on the same days (the day and its morning), a and b
    // accomplices of the first, c of the second: over weeks {0, 1} both count though each week
    // holds one; left out, a course takes its weeks or its identity away.
    const uint32_t a = CoursPose(Semaines({0, 1})), b = CoursPose(Semaines({0})), c = CoursPose(Semaines({2}));
    TViolationPotentielle jour = Potentielle(Semaines({0, 1}));
    TViolationPotentielle matin = Potentielle(Semaines({2}), pvMatin);
    ASSERT_TRUE(Poser(a, jour));
    ASSERT_TRUE(Poser(b, jour));
    ASSERT_TRUE(Poser(c, matin));
    ASSERT_EQ(Violations().size(), 2u);
    TypeIdentiteViolation autresJours = jour.Identite();
    autresJours.FPremierJour = autresJours.FDernierJour = TypeJourViole(jour.Identite().FDernierJour + 1);
    EXPECT_EQ(Gestion->NombreDeViolationsSemblables(autresJours, Semaines({0, 2}), 0), 2);
    EXPECT_FALSE(Gestion->ViolationSemblableMemesJours(autresJours, CDomainePlein, 0));
    for (const TypeIdentiteViolation& question : {jour.Identite(), matin.Identite(), autresJours})
        for (uint32_t sauf : {0u, a, b, c})
            ExpectListeRepondCommeQuestions(question, sauf,
                                            {CDomainePlein, Semaines({0}), Semaines({1}), Semaines({2}),
                                             Semaines({0, 1}), Semaines({1, 2})});
}

// Beyond its relaxation: the threshold (a teacher allowed 1 hour a day, 2 places recorded), the
// number of violations allowed (none when the relaxation is off), the number of diagnostics
// (never with no maximum set).
TEST_F(EnregistrementViolations, WhyTheCurrentViolationIsForced) {
    TServiceAssouplissementsEssai service;
    CreerJeuDAssouplissementsEtGrille(B);
    auto* r = static_cast<TAssouplissementMaxHoraireRessource*>(G_JeuDAssouplissements->Element(0));
    ContraintesProf(P, [](TypeContraintesProfesseur& c) { c.MaxHeuresParJour = 1; });
    const uint32_t a = CoursPose(Semaines({0}));
    TViolationPotentielle v = Potentielle(Semaines({0}));
    ASSERT_TRUE(Poser(a, v));
    const TypeCauseViolationForcee seuilEtNombre{vfForceeParSeuil, vfForceeParNombre};
    const struct {
        bool Actif;
        uint8_t Permises;
        int8_t Seuil;
        TypeCauseViolationForcee Causes;
    } cas[] = {
        {false, 5, 1, seuilEtNombre}, // off: no relaxed threshold and none allowed
        {true, 1, 1, {}},
        {true, 0, 1, {vfForceeParNombre}},
        {true, 1, 0, {vfForceeParSeuil}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Actif << int(c.Permises) << int(c.Seuil));
        EcrireAssouplissementEssai(B, aspMaxHoraireProf, c.Actif, c.Permises);
        r->SetPlus(c.Seuil);
        ASSERT_TRUE(Gestion->ChercherViolation(v.Identite()));
        EXPECT_EQ(Gestion->LaViolationCouranteEstForcee(r, CDomainePlein), c.Causes);
        EXPECT_EQ(Gestion->NombreDeViolations(r, false), 1);
        EXPECT_EQ(Gestion->NombreDeViolations(r, true), c.Causes.Empty() ? 0 : 1);
    }
}

// A child's violation is kept only in the weeks beyond the relaxation's normal threshold.
TEST_F(EnregistrementViolations, AChildWithinTheNormalThresholdRecordsNothing) {
    TServiceAssouplissementsEssai service;
    CreerJeuDAssouplissementsEtGrille(B);
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2);
    const uint32_t fils = UnCours(CoursFils, pere, 0, 2);
    for (uint32_t c : {pere, fils})
        ModifierCours(c, [&](TypeCours& x) {
            x.DomaineCours = x.DomainePotentiel = Semaines({0});
            x.Etat = Pose;
        });
    Lien(fils, Professeur, P);
    TViolationPotentielle v = Potentielle(Semaines({0}));
    for (auto [max, enregistree] : {std::pair{5u, false}, {1u, true}}) {
        SCOPED_TRACE(max);
        ContraintesProf(P, [max = max](TypeContraintesProfesseur& c) { c.MaxHeuresParJour = max; });
        B->XiCours()->GestionCourant()->Acceder(fils);
        EXPECT_EQ(Gestion->PoserViolationPotentielle(CDomainePlein, v, G_JeuDAssouplissements.get()),
                  enregistree);
        EXPECT_EQ(Violations().size(), enregistree ? 1u : 0u);
        EXPECT_EQ(NombreRelations(), enregistree ? 1u : 0u);
    }
}

// The recording of a course's violations at its place opens a trace restricted to a course, a
// place, a diagnostic or a resource only while it examines them: the header of the course once
// the course and its place are under test, the line of each potential violation once its
// diagnostic and resource are too.
TEST_F(EnregistrementViolations, RecordingTracesUnderTheConditionsOfWhatItExamines) {
    const uint32_t a = CoursPose(Semaines({0, 1}));
    const uint32_t autre = CoursPose(Semaines({2}));
    const std::string entete = "VPOSE COURS " + std::to_string(a) + " place 0";
    const std::string pose = "   POSE VIOLATION";
    struct Cas {
        const char* Nom;
        TypeTestTraceCalculateur Test;
        uint32_t Valeur;
        bool Entete;
        bool Pose;
    } cas[] = {
        {"this course", ctcTestCours, a, true, true},
        {"another course", ctcTestCours, autre, false, false},
        {"its place", ctcTestPlace, 0, true, true},
        {"another place", ctcTestPlace, 1, false, false},
        {"the violation's diagnostic", ctcTestDiagnostic, uint32_t(DiagMaximumHoraireRessourceJourneeAB), false, true},
        {"another diagnostic", ctcTestDiagnostic, uint32_t(DiagPlageHoraireGarantie), false, false},
        {"the violation's teacher", ctcTestProfesseur, P, false, true},
    };
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TValeursPlacesAssouplies grille(info, nullptr);
        TViolationPotentielle* v = nullptr;
        grille.AjouterViolation(CDomainePlein, 0, v,
                                std::make_unique<TViolationPotentielle>(Potentielle(Semaines({0, 1}))));
        ASSERT_NE(v, nullptr);
        TTraceCalculEssai trace({tcPoserViolation});
        const uint32_t valeurs[] = {c.Valeur};
        TracesCalculateur()->Traces[tcPoserViolation].SetCondition(c.Test, valeurs);
        B->XiCours()->GestionCourant()->Acceder(a);
        TypeEnsembleCardinal touchees;
        Gestion->PoserViolationsCoursCourant(CDomainePlein, grille, touchees);
        EXPECT_EQ(touchees.Count(), 1);
        auto ecrite = [&](const std::string& ADebut) {
            return std::any_of(trace.Lignes().begin(), trace.Lignes().end(),
                               [&](const std::string& l) { return l.rfind(ADebut, 0) == 0; });
        };
        EXPECT_EQ(ecrite(entete), c.Entete);
        EXPECT_EQ(ecrite(pose), c.Pose);
        // Every push was popped: nothing is left under test.
        for (const TypeListeCardinal& pile : TracesCalculateur()->Traces[tcPoserViolation].FEnTest)
            EXPECT_EQ(pile.Count(), 0);
    }
}

} // namespace
