// The violation manager kept against a rebuild: seeded random sequences of placements, moves,
// removals, splits, compactions and changes of relaxations and resources on a small school,
// the tables kept step by step equal to those rebuilt from scratch; a rollback gives back the
// rows; nothing is recorded while management is off. Then the edge cases one by one.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/SetupBaseXi.h"
#include "engine/constraints/ContraintesCumulDemiJournee.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/placement/PlacementCours.h"
#include "engine/tests/ModeCommitLocalEssai.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "engine/tests/ServiceViolationEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/violations/GestionViolationsBase.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/Progression.h"
#include "host/ApplicationCommuneVeltrane.h"
#include "host/Patience.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr uint32_t CPlaceRessourcesModifieesEssai = 0xFFFFFFFF;

// One violation as the tables hold it, keyed by identity; its relations keyed by their courses.
struct TypeEtatViolationEssai {
    TypeDomaine Semaines;
    std::vector<std::pair<int32_t, TypeQuantiteViolation>> ParSemaine; // (accomplice units, quantity) 1..52
    uint32_t DebutDP = 0, DureeDP = 0;
    // (course, father, slave, slave's father) -> (weeks, quantity, weeks kept without it)
    std::map<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>,
             std::tuple<TypeDomaine, TypeQuantiteViolation, TypeDomaine>>
        Relations;
    bool operator==(const TypeEtatViolationEssai&) const = default;
};
using TypeCleViolationEssai = std::tuple<int, uint32_t, int, int, int, int, uint32_t>;
using TypeEtatTablesEssai = std::map<TypeCleViolationEssai, TypeEtatViolationEssai>;

TypeCleViolationEssai CleViolationEssai(const TypeIdentiteViolation& I) {
    return {int(I.FGenreRessource), I.FNumeroRessource, int(I.FPremierJour), int(I.FDernierJour), int(I.FPlage),
            int(I.FDiagnostic), I.FNumeroContrainteMatiere};
}

class MaintenanceViolations : public ModeleContraintesEssai {
protected:
    void SetUp() override {
        ModeleContraintesEssai::SetUp();
        Representatives = G_DomaineSemainesRepresentatives;
        G_DomaineSemainesRepresentatives = CDomainePlein;
        ModeCommit.emplace();
        // Five days of ten places, lunch over places 4 to 7 every day.
        TypeReglageModele r;
        r.DemiPension.FActivation = true;
        r.DemiPension.FDebutDemiPension = 4;
        r.DemiPension.FFinDemiPension = 8;
        r.JoursDemiPension = {true, true, true, true, true, false, false};
        AppliquerReglage(r);
        TypeOptionsCalculQuinzaines o;
        o.Include(oqMaxHoraireClasseStrictChaqueQuinzaine);
        B->ParametresCalculateur()->SetOptionsCalculQuinzaines(o);
        Relaxation(true);
        Service.emplace(B);
        CreerJeuDAssouplissementsEtGrille(B);
        // The teachers' day limit alone, as the engine's shared set.
        JeuAvec({{3, new TContrainteMaxHeureRessource(
                         TypeDiagnostics{DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
                                         DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ},
                         DiagMaximumHoraireRessourceJourneeAB, false, nullptr)}});
        G_JeuDeContraintesCours = std::move(Jeu);
        CreerGestionViolations();
        ASSERT_TRUE(G_Violations);
        Places = Info.PlacesParSemaine;
    }
    void TearDown() override {
        LibererGestionViolations();
        LibererJeuDAssouplissementsEtGrille();
        Service.reset();
        ModeCommit.reset();
        G_DomaineSemainesRepresentatives = Representatives;
        ModeleContraintesEssai::TearDown();
    }

    TGestionViolationsBase& G() { return *G_Violations; }
    TValeursPlacesAssouplies& Grille() { return *G_ValeursPlaces->GrilleAssouplie(); }

    // The teachers' day relaxation: up to 20 violations a teacher, 6 places beyond the limit.
    void Relaxation(bool AActif) {
        TypeTableauAssouplissements tous = B->ParametresCalculateur()->Valeurs().Assouplissements;
        tous[aspMaxHoraireProf] = TypeAssouplissement{AActif, 20, 6, 0};
        B->ParametresCalculateur()->ChargerAssouplissements(tous);
    }
    uint32_t ProfLimite(uint32_t AMax) {
        const uint32_t p = Prof();
        ContraintesProf(p, [&](TypeContraintesProfesseur& x) { x.MaxHeuresParJour = AMax; });
        return p;
    }
    uint32_t CoursPlace(uint32_t APlace, uint32_t ADuree, std::initializer_list<uint32_t> AProfs,
                        const TypeDomaine& ASemaines = CDomainePlein) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(c, [&](TypeCours& x) {
            x.Etat = Pose;
            x.DomaineCours = x.DomainePotentiel = ASemaines;
        });
        for (uint32_t p : AProfs) Lien(c, Professeur, p);
        return c;
    }
    // What the placement routine does after writing a course: the update at its new place.
    void Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines = CDomainePlein) {
        ModifierCours(ACours, [&](TypeCours& x) {
            x.Etat = Pose;
            x.Place = APlace;
        });
        Grille().InvaliderSaufCours(0);
        G().MajViolationsCoursNumero(ACours, ASemaines, Grille(), APlace);
    }
    void Deposer(uint32_t ACours, const TypeDomaine& ASemaines = CDomainePlein) {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        ModifierCours(ACours, [&](TypeCours& x) { x.Etat = APoser; });
        Grille().InvaliderSaufCours(0);
        G().MajViolationsCoursNumero(ACours, ASemaines, Grille(), c.Place);
    }

    // Every course off the grid and management off: the next case of a table starts clean.
    void CasSuivant() {
        for (uint32_t c : *B->XiCours()) ModifierCours(c, [](TypeCours& x) { x.Etat = APoser; });
        G().Activer(false);
        Relaxation(true);
    }

    TypeEtatTablesEssai Etat() const {
        TypeEtatTablesEssai e;
        TXiViolation* violations = B->XiViolation();
        TXiRelationViolationCours* relations = B->XiRelationViolationCours();
        for (uint32_t n : *violations) {
            const TypeViolation& v = violations->GetArticleExistant(n)->Contenu();
            TypeEtatViolationEssai& x = e[CleViolationEssai(v.FIdentite)];
            x.Semaines = v.FDomaineViole * CMasqueDomaine;
            x.DebutDP = v.FDebutDP;
            x.DureeDP = v.FDureeDP;
            // Weeks outside the violated ones hold what the last recount left: not compared.
            for (uint32_t w = 1; w <= 52; ++w)
                x.ParSemaine.emplace_back(x.Semaines.Contient(w) ? v.FNbComplicesHebdo[w - 1] : 0,
                                          x.Semaines.Contient(w) ? v.FQuantiteHebdo[w - 1] : TypeQuantiteViolation{});
            for (uint32_t r : relations->NumerosRelationsDeViolation(n)) {
                const TypeRelationViolationCours& l = relations->GetArticleExistant(r)->Contenu();
                x.Relations[{l.FNumeroCours, l.FNumeroCoursPere, l.FContribution.FNumeroCompliceEsclave,
                             l.FContribution.FNumeroPereDeCompliceEsclave}] = {
                    l.FContribution.FDomaineContribue * CMasqueDomaine, l.FContribution.FQuantiteContribuee,
                    l.FDomaineVioleSiCoursAbsent * CMasqueDomaine};
            }
        }
        // A relation naming a missing violation is kept apart, so that it shows.
        for (uint32_t r : *relations) {
            const TypeRelationViolationCours& l = relations->GetArticleExistant(r)->Contenu();
            if (!violations->Existe(l.FNumeroViolation)) e[{-1, r, 0, 0, 0, 0, 0}] = {};
        }
        return e;
    }
    static std::string Texte(const TypeEtatTablesEssai& AEtat) {
        std::ostringstream s;
        for (const auto& [cle, v] : AEtat) {
            s << "genre " << std::get<0>(cle) << " res " << std::get<1>(cle) << " jours " << std::get<2>(cle) << "-"
              << std::get<3>(cle) << " plage " << std::get<4>(cle) << " diag " << std::get<5>(cle) << " sem "
              << v.Semaines.Semaines() << " dp " << v.DebutDP << "/" << v.DureeDP << "\n   unites:";
            for (uint32_t w = 1; w <= 52; ++w)
                if (v.Semaines.Contient(w))
                    s << " " << w << ":" << v.ParSemaine[w - 1].first << "/" << int(v.ParSemaine[w - 1].second.Places());
            s << "\n";
            for (const auto& [r, x] : v.Relations)
                s << "   cours " << std::get<0>(r) << " esclave " << std::get<2>(r) << " sem "
                  << std::get<0>(x).Semaines() << " q " << int(std::get<1>(x).Places()) << " siabs "
                  << std::get<2>(x).Semaines() << "\n";
        }
        return s.str();
    }
    // The tables rebuilt from scratch, inside a transaction rolled back afterwards: the kept
    // tables are given back, which also checks the rollback of every row the rebuild wrote.
    TypeEtatTablesEssai Reconstruit() {
        const TypeEtatTablesEssai avant = Etat();
        TypeTransactionBaseXi transaction;
        TSetupBaseXi::DebuterTransactionTables(B, transaction);
        G().ReconstruireXis(Grille());
        const TypeEtatTablesEssai reconstruit = Etat();
        TSetupBaseXi::AnnulerTransactionTables(transaction);
        EXPECT_EQ(Etat(), avant) << "rollback\n" << Texte(Etat()) << "---\n" << Texte(avant);
        return reconstruit;
    }
    // Each teacher's courses counted per day is the model checked elsewhere; here: the tables.
    void VerifierEgalReconstruction(const std::string& AEtape) {
        const TypeEtatTablesEssai garde = Etat();
        const TypeEtatTablesEssai reconstruit = Reconstruit();
        EXPECT_EQ(garde, reconstruit) << AEtape << "\nkept:\n" << Texte(garde) << "rebuilt:\n" << Texte(reconstruit);
    }

    TypeDomaine Representatives;
    std::optional<TModeCommitLocalEssai> ModeCommit;
    std::optional<TServiceViolationEssai> Service;
    uint32_t Places = 0;
};

TEST_F(MaintenanceViolations, ActivationRebuildsAndTwoCoursesOverTheDayLimitShareOneViolation) {
    const uint32_t p = ProfLimite(3);
    const uint32_t a = CoursPlace(0, 2, {p}), b = CoursPlace(2, 2, {p});
    CoursPlace(20, 2, {p}); // another day, within the limit
    EXPECT_FALSE(G().GestionActive());
    G().Activer(true);
    EXPECT_TRUE(G().GestionActive());
    const TypeEtatTablesEssai e = Etat();
    ASSERT_EQ(e.size(), 1u) << Texte(e);
    const TypeEtatViolationEssai& v = e.begin()->second;
    EXPECT_EQ(std::get<1>(e.begin()->first), p);
    ASSERT_EQ(v.Relations.size(), 2u);
    EXPECT_EQ(std::get<0>(v.Relations.begin()->first), a);
    EXPECT_EQ(std::get<0>(v.Relations.rbegin()->first), b);
    EXPECT_EQ(v.ParSemaine[0].first, 2);
    // Every row went through the violation service.
    EXPECT_FALSE(Service->Operations.empty());

    // Switched off: both tables emptied; switched on again: the same rows.
    G().Activer(false);
    EXPECT_FALSE(G().GestionActive());
    EXPECT_TRUE(Etat().empty());
    G().Activer(true);
    EXPECT_EQ(Etat(), e);
}

TEST_F(MaintenanceViolations, ActivatingWhenActiveRebuildsNothing) {
    const uint32_t p = ProfLimite(3);
    CoursPlace(0, 2, {p});
    CoursPlace(2, 2, {p});
    G().Activer(true);
    const size_t operations = Service->Operations.size();
    G().Activer(true);
    EXPECT_EQ(Service->Operations.size(), operations);
}

TEST_F(MaintenanceViolations, WithManagementOffNothingIsRecorded) {
    const uint32_t p = ProfLimite(3);
    const uint32_t a = CoursPlace(10, 2, {p});
    const uint32_t b = CoursPlace(12, 2, {p});
    Placer(a, 0);
    Placer(b, 2);
    B->XiCours()->GestionCourant()->Acceder(b);
    G().MajSurPoseCoursCourant(CDomainePlein, Grille());
    G().MajViolationsRessource(Professeur, p, CDomainePlein, Grille());
    G().MajViolationsSpecifiques(CDomainePlein, {}, Groupe, 0, Grille());
    EXPECT_TRUE(Etat().empty());
    EXPECT_TRUE(Service->Operations.empty());
}

// The one violation of the teacher (its relations by course), or nullopt.
std::optional<TypeEtatViolationEssai> ViolationDuProfEssai(const TypeEtatTablesEssai& AEtat, uint32_t AProf) {
    for (const auto& [cle, v] : AEtat)
        if (std::get<1>(cle) == AProf) return v;
    return std::nullopt;
}
std::map<uint32_t, TypeDomaine> SemainesParCoursEssai(const TypeEtatViolationEssai& AViolation) {
    std::map<uint32_t, TypeDomaine> r;
    for (const auto& [cle, x] : AViolation.Relations) r[std::get<0>(cle)] = std::get<0>(x);
    return r;
}

TEST_F(MaintenanceViolations, RemovingACourseFromWeeksWithdrawsItsContributionThere) {
    // Two courses of 2 places on Monday over a limit of 3, in weeks 1 and 2.
    const TypeDomaine s12 = SemainesEssai({1, 2});
    struct Cas {
        const char* Nom;
        TypeDomaine Retirees;
        bool Reste;
        TypeDomaine Semaines; // of the violation and of both relations when it stays
    } const cas[] = {
        {"some weeks: both keep the others", SemainesEssai({2}), true, SemainesEssai({1})},
        {"weeks it does not contribute: nothing", SemainesEssai({3}), true, s12},
        {"all weeks: the violation and both relations go", s12, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t p = ProfLimite(3);
        const uint32_t a = CoursPlace(0, 2, {p}, s12);
        CoursPlace(2, 2, {p}, s12);
        G().Activer(true);
        ASSERT_TRUE(ViolationDuProfEssai(Etat(), p));
        G().MajSurDeposeCours(a, c.Retirees, Grille().Assouplissements(), 0);
        const std::optional<TypeEtatViolationEssai> v = ViolationDuProfEssai(Etat(), p);
        ASSERT_EQ(v.has_value(), c.Reste);
        if (v) {
            EXPECT_EQ(v->Semaines, c.Semaines);
            for (const auto& [cours, semaines] : SemainesParCoursEssai(*v)) EXPECT_EQ(semaines, c.Semaines) << cours;
            EXPECT_EQ(v->Relations.size(), 2u);
        }
        EXPECT_EQ(B->XiRelationViolationCours()->NombreArticles(), c.Reste ? 2u : 0u);
        CasSuivant();
    }
}

TEST_F(MaintenanceViolations, ASplitMovesTheRelationsToTheCopyThenWithdrawsItFromTheFirstCoursesWeeks) {
    const TypeDomaine s12 = SemainesEssai({1, 2});
    const uint32_t p = ProfLimite(3);
    const uint32_t a = CoursPlace(0, 2, {p}, s12);
    const uint32_t b = CoursPlace(2, 2, {p}, s12);
    G().Activer(true);
    // The copy takes week 2; a keeps week 1.
    const uint32_t copie = CoursPlace(0, 2, {p}, SemainesEssai({2}));
    ModifierCours(a, [&](TypeCours& x) { x.DomaineCours = x.DomainePotentiel = SemainesEssai({1}); });
    G().MajSurFractionnementCours(copie, a, s12, Grille().Assouplissements());
    std::optional<TypeEtatViolationEssai> v = ViolationDuProfEssai(Etat(), p);
    ASSERT_TRUE(v);
    // Week 1, without the copy, is left with b alone: no longer violated.
    EXPECT_EQ(v->Semaines, SemainesEssai({2}));
    EXPECT_EQ((SemainesParCoursEssai(*v)),
              (std::map<uint32_t, TypeDomaine>{{b, SemainesEssai({2})}, {copie, SemainesEssai({2})}}));
    // The first course recorded again on its weeks: the same tables as a rebuild.
    G().MajViolationsCoursNumero(a, SemainesEssai({1}), Grille(), Places);
    VerifierEgalReconstruction("split");
}

TEST_F(MaintenanceViolations, CompactingOntoACourseOfTheSameViolationMergesTheTwoRelations) {
    const uint32_t p = ProfLimite(3);
    const uint32_t a = CoursPlace(0, 2, {p}, SemainesEssai({1}));
    const uint32_t jumeau = CoursPlace(0, 2, {p}, SemainesEssai({2}));
    const uint32_t b = CoursPlace(2, 2, {p}, SemainesEssai({1, 2}));
    G().Activer(true);
    std::optional<TypeEtatViolationEssai> v = ViolationDuProfEssai(Etat(), p);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->Relations.size(), 3u);
    TypeRelationViolationCours ra{}, rj{};
    for (uint32_t r : *B->XiRelationViolationCours()) {
        const TypeRelationViolationCours& l = B->XiRelationViolationCours()->GetArticleExistant(r)->Contenu();
        if (l.FNumeroCours == a) ra = l;
        if (l.FNumeroCours == jumeau) rj = l;
    }
    const size_t suppressions = std::count(Service->Operations.begin(), Service->Operations.end(),
                                           TServiceViolationEssai::TOperation::SupprimerRelation);
    G().MajSurCompactageCoursNumero(a, jumeau);
    v = ViolationDuProfEssai(Etat(), p);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->Relations.size(), 2u);
    const auto& [semaines, quantite, siAbsent] = v->Relations.at({a, a, 0, 0});
    EXPECT_EQ(semaines, SemainesEssai({1, 2}));
    EXPECT_EQ(siAbsent, ra.FDomaineVioleSiCoursAbsent * rj.FDomaineVioleSiCoursAbsent * CMasqueDomaine);
    // Not added together.
    EXPECT_EQ(quantite, ra.FContribution.FQuantiteContribuee);
    EXPECT_TRUE(v->Relations.count({b, b, 0, 0}));
    EXPECT_EQ(std::count(Service->Operations.begin(), Service->Operations.end(),
                         TServiceViolationEssai::TOperation::SupprimerRelation),
              suppressions + 1);
}

TEST_F(MaintenanceViolations, SpecificDiagnosticsUpdateTheCoursesOfTheResourceOrOfEveryResource) {
    struct Cas {
        const char* Nom;
        bool PourLePremier;
        size_t Restantes;
    } const cas[] = {{"one teacher", true, 1}, {"a group and no number: every resource", false, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t p1 = ProfLimite(3), p2 = ProfLimite(3);
        for (uint32_t p : {p1, p2}) {
            CoursPlace(0, 2, {p});
            CoursPlace(2, 2, {p});
        }
        G().Activer(true);
        ASSERT_EQ(Etat().size(), 2u);
        // Both limits raised: the courses re-evaluated no longer commit the violations.
        for (uint32_t p : {p1, p2}) ContraintesProf(p, [](TypeContraintesProfesseur& x) { x.MaxHeuresParJour = 10; });
        Grille().InvaliderSaufCours(0);
        if (c.PourLePremier)
            G().MajViolationsSpecifiques(CDomainePlein, {DiagMaximumHoraireRessourceJourneeAB}, Professeur, p1,
                                         Grille());
        else
            G().MajViolationsSpecifiques(CDomainePlein, {}, Groupe, 0, Grille());
        const TypeEtatTablesEssai e = Etat();
        EXPECT_EQ(e.size(), c.Restantes);
        if (c.PourLePremier) {
            EXPECT_TRUE(ViolationDuProfEssai(e, p2));
        }
        CasSuivant();
    }
}

TEST_F(MaintenanceViolations, AVolatileChildIsEvaluatedAgainAtEachUpdate) {
    for (const bool volatiles : {false, true}) {
        SCOPED_TRACE(volatiles);
        const uint32_t p = ProfLimite(3);
        const uint32_t pere = UnCours(CoursPere, 0, 20, 2);
        ModifierCours(pere, [&](TypeCours& x) {
            x.Etat = Pose;
            x.CoursFilsVolatiles = volatiles;
        });
        const uint32_t fils = UnCours(CoursFils, pere, 0, 2);
        ModifierCours(fils, [](TypeCours& x) { x.Etat = Pose; });
        Lien(fils, Professeur, p);
        G().Activer(true);
        Grille().InvaliderSaufCours(0);
        TTraceCalculEssai trace({tcPoserViolation});
        for (int i = 0; i < 2; ++i) G().MajViolationsCoursNumero(fils, CDomainePlein, Grille(), Places);
        const std::string attendue = "[ Màj violations : évaluation cours " + std::to_string(pere) + " à sa place ]";
        EXPECT_EQ(std::count(trace.Lignes().begin(), trace.Lignes().end(), attendue), volatiles ? 2 : 1);
        CasSuivant();
    }
}

// A lunch-window violation of the teacher on Tuesday, window at week places 14-15, with two
// courses (14 and 15) that the constraint set does not hold in violation: re-evaluated, they
// withdraw and the violation goes. A child course of a father at 12 with offset AOffset is then
// placed on the teacher.
class MaintenanceViolationsMidi : public MaintenanceViolations {
protected:
    void ViolationMidi(uint32_t AProf) {
        const uint32_t x = CoursPlace(14, 1, {AProf}, SemainesEssai({1}));
        const uint32_t y = CoursPlace(15, 1, {AProf}, SemainesEssai({1}));
        ViolationMidiDe(AProf, {x, y});
    }
    void ViolationMidiDe(uint32_t AProf, std::initializer_list<uint32_t> ACours) {
        TypeViolation v{};
        v.FIdentite.FGenreRessource = Professeur;
        v.FIdentite.FNumeroRessource = AProf;
        v.FIdentite.FPremierJour = 1;
        v.FIdentite.FDernierJour = 1;
        v.FIdentite.FPlage = pvMatinOuSoir;
        v.FIdentite.FDiagnostic = DiagMaximumHoraireRessourceJourneeAB;
        v.FDomaineViole = SemainesEssai({1});
        v.FNbComplicesHebdo[0] = 2;
        v.FDebutDP = 14;
        v.FDureeDP = 2;
        const uint32_t n = B->XiViolation()->CreerArticle(v);
        for (uint32_t c : ACours) {
            TypeRelationViolationCours r{};
            r.FNumeroViolation = n;
            r.FNumeroCours = r.FNumeroCoursPere = c;
            r.FContribution.FDomaineContribue = SemainesEssai({1});
            r.FContribution.FQuantiteContribuee.SetPlaces(1);
            B->XiRelationViolationCours()->CreerArticle(r);
        }
    }
};

TEST_F(MaintenanceViolationsMidi, PlacingAChildInTheLunchWindowReevaluatesItsCoursesInWeekPlaces) {
    struct Cas {
        const char* Nom;
        bool DemiPension;
        uint32_t Offset; // of the child in its father at 12
        bool Reevaluee;
    } const cas[] = {
        // 12 + 2 = 14: Tuesday, place 4 of the day, in the lunch and the window. Taken as the
        // offset alone (place 2 of Monday) it would touch neither.
        {"in the window", true, 2, true},
        {"lunch not managed", false, 2, false},
        // 12 + 5 = 17: in the lunch, outside the window: a placement there changes nothing.
        {"in the lunch, outside the window", true, 5, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeDemiPension dp = B->ParametresGrille()->DemiPension();
        dp.FActivation = c.DemiPension;
        B->ParametresGrille()->ChargerDemiPension(dp);
        const uint32_t p = ProfLimite(10);
        G().Activer(true);
        ViolationMidi(p);
        const uint32_t pere = UnCours(CoursPere, 0, 12, 6);
        ModifierCours(pere, [](TypeCours& x) { x.Etat = Pose; });
        const uint32_t fils = UnCours(CoursFils, pere, c.Offset, 1);
        ModifierCours(fils, [](TypeCours& x) {
            x.Etat = Pose;
            x.DomaineCours = x.DomainePotentiel = SemainesEssai({1});
        });
        Lien(fils, Professeur, p);
        Grille().InvaliderSaufCours(0);
        G().MajViolationsCoursNumero(fils, CDomainePlein, Grille(), Places);
        EXPECT_EQ(!ViolationDuProfEssai(Etat(), p).has_value(), c.Reevaluee);
        EXPECT_TRUE(G().VerifierRecursiviteRepas());
        EXPECT_EQ(G().EnCoursMajDJ(), 0);
        CasSuivant();
    }
}

TEST_F(MaintenanceViolationsMidi, RemovingACourseFromTheLunchButOutsideTheWindowReevaluatesTheWindowsCourses) {
    const uint32_t p = ProfLimite(10);
    G().Activer(true);
    ViolationMidi(p);
    // Removed from 16-17 (Tuesday 6-7: in the lunch, outside the window): the violation's courses
    // may now fit, they are re-evaluated.
    const uint32_t c = CoursPlace(16, 2, {p}, SemainesEssai({1}));
    Deposer(c);
    EXPECT_FALSE(ViolationDuProfEssai(Etat(), p));
}

TEST_F(MaintenanceViolationsMidi, NestedLunchReevaluationsStopAtTheThirdLevel) {
    // A chain on Tuesday's lunch window: the course placed meets V1 (teacher 1), whose course X1
    // (teachers 1 and 2) re-evaluated meets V2, and so on. Each re-evaluated course leaves its
    // violation; the fourth level is not reached, so V4 stays.
    const uint32_t p1 = ProfLimite(10), p2 = ProfLimite(10), p3 = ProfLimite(10), p4 = ProfLimite(10);
    G().Activer(true);
    const TypeDomaine s1 = SemainesEssai({1});
    const uint32_t x1 = CoursPlace(14, 1, {p1, p2}, s1), x2 = CoursPlace(14, 1, {p2, p3}, s1),
                   x3 = CoursPlace(14, 1, {p3, p4}, s1), x4 = CoursPlace(15, 1, {p4}, s1);
    ViolationMidiDe(p1, {x1});
    ViolationMidiDe(p2, {x2});
    ViolationMidiDe(p3, {x3});
    ViolationMidiDe(p4, {x4});
    const uint32_t a = CoursPlace(14, 1, {p1}, s1);
    Grille().InvaliderSaufCours(0);
    G().MajViolationsCoursNumero(a, CDomainePlein, Grille(), Places);
    const TypeEtatTablesEssai e = Etat();
    for (uint32_t p : {p1, p2, p3}) EXPECT_FALSE(ViolationDuProfEssai(e, p)) << p;
    EXPECT_TRUE(ViolationDuProfEssai(e, p4));
    EXPECT_TRUE(G().VerifierRecursiviteRepas());
    EXPECT_EQ(G().EnCoursMajDJ(), 0);
}

// The wait windows the manager opens: their texts, range, steps and whether they are open.
class TPatienceViolationsEssai : public TObjetInterfacable, public virtual IProgression {
    TLX_CLASS(TPatienceViolationsEssai, TObjetInterfacable)
    TLX_INTERFACES(IProgression)
public:
    struct TypeNotes {
        std::vector<std::string> Textes;
        int32_t Maximum = 0;
        std::vector<int32_t> Pas;
        int32_t Ouvertes = 0;
    };
    explicit TPatienceViolationsEssai(const String& ATexte) : TObjetInterfacable(true) {
        Notes().Textes.push_back(ToUtf8(ATexte));
    }
    ~TPatienceViolationsEssai() override { --Notes().Ouvertes; }
    void Demarrer() override { ++Notes().Ouvertes; }
    void Arreter() override {}
    void SetTitre(const String&) override {}
    void Avancer(int32_t APas) override { Notes().Pas.push_back(APas); }
    void SetMaximum(int32_t AMaximum) override { Notes().Maximum = AMaximum; }
    static TypeNotes& Notes() {
        static TypeNotes notes;
        return notes;
    }
    static ComPtr<IProgression> Creer(const String& ATexte) {
        return ComPtr<IProgression>(new TPatienceViolationsEssai(ATexte));
    }
};
TLX_CLASS_IMPL(TPatienceViolationsEssai)

TEST_F(MaintenanceViolations, TheRebuildShowsItsProgressAndHandlesPendingEventsEveryTenCourses) {
    static int32_t appels = 0;
    appels = 0;
    TPatienceViolationsEssai::Notes() = {};
    InstallerCreationPatience(&TPatienceViolationsEssai::Creer);
    DefinirCrochetAvantTraiterMessages([](uint8_t) { ++appels; });
    const uint32_t p = ProfLimite(10);
    for (int i = 0; i < 25; ++i) CoursPlace(uint32_t(i % 40), 1, {p});
    G().Activer(true);
    DefinirCrochetAvantTraiterMessages(nullptr);
    // 20, 10 and 0 courses left.
    EXPECT_EQ(appels, 3);
    const TPatienceViolationsEssai::TypeNotes rebuild = TPatienceViolationsEssai::Notes();
    ASSERT_FALSE(rebuild.Textes.empty());
    EXPECT_EQ(rebuild.Textes[0], "Reconstruction des assouplissements");
    EXPECT_EQ(rebuild.Maximum, 25);
    EXPECT_EQ(rebuild.Pas, (std::vector<int32_t>{5, 10, 10}));
    EXPECT_EQ(rebuild.Ouvertes, 0);

    // An update of a resource's courses shows its window from 20 courses on.
    for (const bool grand : {true, false}) {
        SCOPED_TRACE(grand);
        const uint32_t r = ProfLimite(10);
        for (int i = 0; i < (grand ? 20 : 19); ++i) CoursPlace(uint32_t(i % 40), 1, {r});
        TPatienceViolationsEssai::Notes() = {};
        G().MajViolationsRessource(Professeur, r, CDomainePlein, Grille());
        EXPECT_EQ(TPatienceViolationsEssai::Notes().Textes,
                  grand ? std::vector<std::string>{"Mise à jour des assouplissements"} : std::vector<std::string>{});
        EXPECT_EQ(TPatienceViolationsEssai::Notes().Ouvertes, 0);
    }
    InstallerCreationPatience(nullptr);
}

// The courses of a teacher taught in weeks 11 to 20 only, the base's representative weeks those
// of its own: a course evaluated, then put at a place open only by relaxing the teacher's day
// limit, leaves its violation recorded in those weeks, and the consistency check finds it (and
// finds it missing once the rows are gone).
TEST_F(MaintenanceViolations, APlacementOnARelaxedPlaceOutsideTheFirstWeeksIsRecordedAndChecked) {
    TServicesPlacementEssai services;
    CreerCompteursVerrouillagesEssai(B);
    CreerTableOccupations();
    const TypeDomaine semaines = Semaines(11, 20);
    const uint32_t p = ProfLimite(3);
    const uint32_t a = CoursPlace(0, 2, {p}, semaines);
    const uint32_t b = UnCours(CoursSimple, 0, 50, 2);
    ModifierCours(b, [&](TypeCours& x) { x.DomaineCours = x.DomainePotentiel = semaines; });
    Lien(b, Professeur, p);
    CalculerParametresEvaluation(*B);
    G().Activer(true);
    ASSERT_TRUE(Etat().empty());

    TypeEvaluationUrgence e;
    EvaluerUrgenceCoursParDefaut(b, CDomainePlein, e);
    ASSERT_FALSE(Grille().PossibleSansAssouplissement(e.DomaineRetenu, 2));
    ASSERT_TRUE(Grille().Possible(e.DomaineRetenu, 2));
    TypeResultatPlacement r;
    PlacerCours(B, b, 2, r, {}, CDomaineVide, 0, e.DomaineRetenu, SemaineAB);
    ASSERT_TRUE(r.Refus.Empty());
    ASSERT_EQ(B->XiCours()->GetArticle(b, 2)->Contenu().Etat, Pose);
    const std::optional<TypeEtatViolationEssai> v = ViolationDuProfEssai(Etat(), p);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->Semaines.EstVide());
    EXPECT_TRUE(v->Semaines <= semaines);
    EXPECT_EQ(v->Relations.size(), 2u);
    EXPECT_TRUE(G().VerifierCoherenceXis(false, false));
    VerifierEgalReconstruction("placed");

    B->XiViolation()->Vider();
    B->XiRelationViolationCours()->Vider();
    EXPECT_FALSE(G().VerifierCoherenceXis(false, false)) << "courses " << a << " and " << b;
    LibererTableOccupations();
}

TEST_F(MaintenanceViolations, ThePlacementRoutineUpdatesTheViolationsOfTheCourseItWrites) {
    TServicesPlacementEssai services;
    CreerCompteursVerrouillagesEssai(B);
    CreerTableOccupations();
    const uint32_t p = ProfLimite(3);
    CoursPlace(0, 2, {p});
    const uint32_t b = UnCours(CoursSimple, 0, 50, 2);
    Lien(b, Professeur, p);
    G().Activer(true);
    ASSERT_TRUE(Etat().empty());
    TypeResultatPlacement r;
    PlacerCours(B, b, 2, r, {}, CDomaineVide, 0, CDomainePlein, SemaineAB);
    ASSERT_TRUE(r.Refus.Empty());
    const std::optional<TypeEtatViolationEssai> v = ViolationDuProfEssai(Etat(), p);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Relations.size(), 2u);
    VerifierEgalReconstruction("placed");
    EXPECT_TRUE(DeposerCoursPlacement(B, b, CDomainePlein, false, false, false, false, CDomaineVide).Empty());
    EXPECT_TRUE(Etat().empty());
    LibererTableOccupations();
}

// A violation service that fails: creations give no number, changes raise.
class TServiceViolationEnPanneEssai : public TServiceViolationEssai {
public:
    using TServiceViolationEssai::TServiceViolationEssai;
    void CreerSurModele(TypeViolation&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
    void CreerRelationCoursSurModele(TypeRelationViolationCours&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
    void ModifierSurModele(uint32_t, TypeViolation&) override { throw Exception(u"panne"); }
    void ModifierRelationCoursSurModele(uint32_t, TypeRelationViolationCours&) override { throw Exception(u"panne"); }
    void Supprimer(uint32_t) override { throw Exception(u"panne"); }
    void SupprimerRelationCours(uint32_t) override { throw Exception(u"panne"); }
};

TEST_F(MaintenanceViolations, AFailingServiceIsReportedAndLeavesTheRows) {
    const uint32_t p = ProfLimite(3);
    CoursPlace(0, 2, {p});
    CoursPlace(2, 2, {p});
    G().Activer(true);
    const TypeEtatTablesEssai avant = Etat();
    ASSERT_EQ(avant.size(), 1u);
    TServiceViolationEnPanneEssai panne(B);
    TXiViolation* violations = B->XiViolation();
    TXiRelationViolationCours* relations = B->XiRelationViolationCours();
    const uint32_t v = *violations->begin();
    violations->GestionCourant()->Acceder(v);
    violations->Courant().Contenu.FDomaineViole = SemainesEssai({9});
    EXPECT_FALSE(G().ViolationModifiee());
    EXPECT_FALSE(G().ViolationCreee());
    G().ViolationDetruite();
    relations->GestionCourant()->Acceder(*relations->begin());
    EXPECT_FALSE(G().RelationModifiee());
    EXPECT_FALSE(G().RelationCreee());
    G().RelationDetruite();
    EXPECT_EQ(Etat(), avant);
}

TEST_F(MaintenanceViolations, TheServersViolationOperationsRefuseWhatTheyCannotDo) {
    const uint32_t p = ProfLimite(3);
    const uint32_t a = CoursPlace(0, 2, {p}), b = CoursPlace(2, 2, {p});
    const std::vector<uint32_t> deux{a, b};
    // Management off: no update.
    EXPECT_THROW(MettreAJourViolationsSurServeur(deux, CDomainePlein, CPlaceRessourcesModifieesEssai),
                 EOperationNonApplicable);
    ActiverViolationsSurServeur(cActiverViolations);
    EXPECT_TRUE(G().GestionActive());
    EXPECT_EQ(Etat().size(), 1u);
    // Several courses may only be updated each at its own place.
    EXPECT_THROW(MettreAJourViolationsSurServeur(deux, CDomainePlein, 0), EArgumentInvalide);
    EXPECT_THROW(MettreAJourViolationsSurServeur(deux, CDomainePlein, Places), EArgumentInvalide);
    EXPECT_NO_THROW(MettreAJourViolationsSurServeur(deux, CDomainePlein, CPlaceRessourcesModifieesEssai));
    EXPECT_NO_THROW(MettreAJourViolationsSurServeur({&a, 1}, CDomainePlein, 0));
    EXPECT_EQ(Etat().size(), 1u);
    ActiverViolationsSurServeur(cDesactiverViolations);
    EXPECT_TRUE(Etat().empty());
    LibererGestionViolations();
    EXPECT_THROW(ActiverViolationsSurServeur(cActiverViolations), EOperationNonApplicable);
    CreerGestionViolations();
}

TEST_F(MaintenanceViolations, BaseEvents) {
    const uint32_t p = ProfLimite(3);
    CoursPlace(0, 2, {p});
    CoursPlace(2, 2, {p});
    // A load with nothing asked leaves management off; a forced rebuild switches it on, once.
    G().ApresChargementBase();
    EXPECT_FALSE(G().GestionActive());
    G().ForcerReconstructionApresChargement();
    G().ApresChargementBase();
    EXPECT_TRUE(G().GestionActive());
    EXPECT_EQ(Etat().size(), 1u);
    // Saving switches management off.
    EXPECT_TRUE(G().ApresSauverBase());
    EXPECT_FALSE(G().GestionActive());
    EXPECT_TRUE(Etat().empty());
    G().ApresChargementBase();
    EXPECT_FALSE(G().GestionActive());
    // A restore detaches the tables, then attaches them again.
    G().Activer(true);
    EXPECT_TRUE(G().AvantRestaurerBase());
    EXPECT_EQ(G().TableViolation(), nullptr);
    EXPECT_FALSE(G().GestionActive());
    EXPECT_TRUE(G().ApresRestaurerBase());
    EXPECT_EQ(G().TableViolation(), B->XiViolation());
    EXPECT_TRUE(G().GestionActive());
}

class MaintenanceViolationsAleatoire : public MaintenanceViolations,
                                       public ::testing::WithParamInterface<uint32_t> {};

TEST_P(MaintenanceViolationsAleatoire, KeptTablesEqualTheRebuiltOnesAfterEachStep) {
    std::mt19937 alea(GetParam());
    TXiCours* table = B->XiCours();
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    std::vector<uint32_t> profs;
    for (int i = 0; i < 3; ++i) {
        // A day limit, and now and then a morning one.
        const uint32_t p = Prof(), jour = 3 + uint32_t(alea() % 2), matin = alea() % 2 ? 2 : 0;
        ContraintesProf(p, [&](TypeContraintesProfesseur& x) {
            x.MaxHeuresParJour = jour;
            x.MaxHeuresMatin = matin;
        });
        profs.push_back(p);
    }
    auto semainesAleatoires = [&] {
        TypeDomaine d;
        for (uint32_t w : {1u, 2u, 3u, 4u})
            if (alea() % 3) d.AjouterSemaine(w);
        return d.EstVide() ? SemainesEssai({1}) : d;
    };
    auto lire = [&](uint32_t ACours) {
        TypeCours x;
        table->LireArticle(ACours, x);
        return x;
    };
    auto profsDe = [&](uint32_t ACours) {
        std::vector<uint32_t> r;
        for (uint32_t l : liens->NumerosRelationsDuCours(ACours))
            r.push_back(liens->GetArticleExistant(l)->Contenu().NumeroRessource);
        return r;
    };
    // Whether a teacher of AProfs teaches elsewhere at a place of [APlace, APlace + ADuree) in a
    // week of ASemaines (the courses of AFamille aside): placements never double-book a teacher,
    // as the placement routine's making room ensures.
    auto conflit = [&](uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                       const std::vector<uint32_t>& AProfs, const std::vector<uint32_t>& AFamille) {
        for (uint32_t y : *table) {
            const TypeCours x = lire(y);
            if (x.Parente == CoursPere || (x.Etat != Pose && x.Etat != Impose)) continue;
            if (std::find(AFamille.begin(), AFamille.end(), y) != AFamille.end()) continue;
            if (x.Parente == CoursFils && lire(x.NumeroCoursPere).Etat != Pose) continue;
            if (x.DomaineCours.EstDisjoint(ASemaines)) continue;
            const uint32_t debut = table->PlaceEffective(x);
            if (!(debut < APlace + ADuree && APlace < debut + x.Duree)) continue;
            for (uint32_t p : profsDe(y))
                if (std::find(AProfs.begin(), AProfs.end(), p) != AProfs.end()) return true;
        }
        return false;
    };
    auto famille = [&](uint32_t ACours) {
        const TypeCours x = lire(ACours);
        const uint32_t tete = x.Parente == CoursFils ? x.NumeroCoursPere : ACours;
        std::vector<uint32_t> f = table->NumerosCoursFils(tete);
        f.push_back(tete);
        return f;
    };
    // A place on the first two days, so that teachers meet, where the course (a father: each of
    // its children) double-books no teacher; UINT32_MAX when none was found.
    auto placeLibre = [&](uint32_t ACours) -> uint32_t {
        const TypeCours x = lire(ACours);
        for (int essai = 0; essai < 30; ++essai) {
            const uint32_t place =
                (alea() % 2) * Info.PlacesParJour + alea() % (Info.PlacesParJour - x.Duree + 1);
            bool libre = true;
            if (x.Parente == CoursPere) {
                for (uint32_t f : table->NumerosCoursFils(ACours)) {
                    const TypeCours y = lire(f);
                    libre &= !conflit(place + y.Place, y.Duree, x.DomaineCours, profsDe(f), famille(ACours));
                }
            } else {
                libre = !conflit(place, x.Duree, x.DomaineCours, profsDe(ACours), famille(ACours));
            }
            if (libre) return place;
        }
        return UINT32_MAX;
    };
    // A family moves or leaves the grid as the placement routine writes it: the father, then
    // each child updated at its place in the week (its former one when it leaves).
    auto ecrireFamille = [&](uint32_t APere, bool APlacer, uint32_t APlace, bool AMaj) {
        const TypeCours pere = lire(APere);
        ModifierCours(APere, [&](TypeCours& x) {
            x.Etat = APlacer ? Pose : APoser;
            if (APlacer) x.Place = APlace;
        });
        Grille().InvaliderSaufCours(0);
        for (uint32_t fils : table->NumerosCoursFils(APere)) {
            const TypeCours f = lire(fils);
            ModifierCours(fils, [&](TypeCours& x) { x.Etat = APlacer ? Pose : APoser; });
            if (AMaj)
                G().MajViolationsCoursNumero(fils, pere.DomaineCours, Grille(), f.Place + (APlacer ? APlace : pere.Place));
        }
    };

    // Eight simple courses and two fathers of two children, all on the teachers (a father holds
    // its children's teachers too, as the course service makes it), then placed where free.
    std::vector<uint32_t> cours;
    for (int i = 0; i < 8; ++i) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, 1 + alea() % 3);
        const TypeDomaine d = semainesAleatoires();
        ModifierCours(c, [&](TypeCours& x) {
            x.Etat = APoser;
            x.DomaineCours = x.DomainePotentiel = d;
        });
        const size_t premier = alea() % profs.size();
        Lien(c, Professeur, profs[premier]);
        if (alea() % 3 == 0) Lien(c, Professeur, profs[(premier + 1) % profs.size()]);
        cours.push_back(c);
    }
    for (int i = 0; i < 2; ++i) {
        const uint32_t pere = UnCours(CoursPere, 0, 0, 3);
        const TypeDomaine d = semainesAleatoires();
        ModifierCours(pere, [&](TypeCours& x) {
            x.Etat = APoser;
            x.DomaineCours = x.DomainePotentiel = d;
        });
        std::vector<uint32_t> profsPere;
        for (uint32_t offset : {0u, 1u + uint32_t(alea() % 2)}) {
            const uint32_t fils = UnCours(CoursFils, pere, offset, 1);
            ModifierCours(fils, [&](TypeCours& x) {
                x.Etat = APoser;
                x.DomaineCours = x.DomainePotentiel = d;
            });
            const uint32_t prof = profs[alea() % profs.size()];
            Lien(fils, Professeur, prof);
            if (std::find(profsPere.begin(), profsPere.end(), prof) == profsPere.end()) {
                Lien(pere, Professeur, prof);
                profsPere.push_back(prof);
            }
            cours.push_back(fils);
        }
    }
    for (uint32_t c : std::vector<uint32_t>(cours)) {
        const TypeCours x = lire(c);
        if (x.Parente == CoursFils) {
            if (x.Place != 0 || lire(x.NumeroCoursPere).Etat == Pose) continue; // once per family
            const uint32_t place = placeLibre(x.NumeroCoursPere);
            if (place != UINT32_MAX) ecrireFamille(x.NumeroCoursPere, true, place, false);
        } else if (alea() % 4) {
            const uint32_t place = placeLibre(c);
            if (place != UINT32_MAX) ModifierCours(c, [&](TypeCours& y) {
                    y.Etat = Pose;
                    y.Place = place;
                });
        }
    }
    G().Activer(true);

    int32_t avecViolations = 0, etapesFaites = 0;
    for (int pas = 0; pas < 40; ++pas) {
        const uint32_t c = cours[alea() % cours.size()];
        const TypeCours lu = lire(c);
        const bool place = lu.Etat == Pose || lu.Etat == Impose;
        std::string etape = "step " + std::to_string(pas) + " course " + std::to_string(c) + ": ";
        const uint32_t operation = alea() % 7;
        // Now and then the step runs in a transaction rolled back afterwards: every row it wrote,
        // course or violation, is given back.
        const bool annulee = pas % 5 == 4;
        const TypeEtatTablesEssai avantEtape = Etat();
        const std::vector<uint32_t> coursAvant = cours;
        // Rolled back also when the step does nothing (it leaves by continue).
        struct TAnnulationEssai {
            TypeTransactionBaseXi Transaction;
            bool Ouverte = false;
            void Annuler() {
                if (Ouverte) TSetupBaseXi::AnnulerTransactionTables(Transaction);
                Ouverte = false;
            }
            ~TAnnulationEssai() { Annuler(); }
        } annulation;
        if (annulee) {
            TSetupBaseXi::DebuterTransactionTables(B, annulation.Transaction);
            annulation.Ouverte = true;
        }
        if (lu.Parente == CoursFils && operation <= 4) {
            const uint32_t pere = lu.NumeroCoursPere;
            if (operation == 2) {
                if (lire(pere).Etat != Pose) continue;
                etape += "remove family";
                ecrireFamille(pere, false, 0, true);
            } else {
                const uint32_t nouvelle = placeLibre(pere);
                if (nouvelle == UINT32_MAX) continue;
                etape += "place family";
                ecrireFamille(pere, true, nouvelle, true);
            }
        } else switch (operation) {
        case 0:
        case 1: { // place or move
            const uint32_t nouvelle = placeLibre(c);
            if (nouvelle == UINT32_MAX) continue;
            etape += "place";
            Placer(c, nouvelle, lu.DomaineCours);
            break;
        }
        case 2: // remove
            if (!place) continue;
            etape += "remove";
            Deposer(c, lu.DomaineCours);
            break;
        case 3: { // split: a copy takes some weeks, then leaves the grid on them now and then
            const TypeDomaine prises = lu.DomaineCours * semainesAleatoires();
            if (!place || prises.EstVide() || prises == lu.DomaineCours) continue;
            etape += "split";
            const uint32_t copie = UnCours(CoursSimple, 0, lu.Place, lu.Duree);
            ModifierCours(copie, [&](TypeCours& x) {
                x.Etat = lu.Etat;
                x.DomaineCours = x.DomainePotentiel = prises;
            });
            for (uint32_t p : profsDe(c)) Lien(copie, Professeur, p);
            ModifierCours(c, [&](TypeCours& x) { x.DomaineCours = x.DomainePotentiel = lu.DomaineCours - prises; });
            G().MajSurFractionnementCours(copie, c, lu.DomaineCours, Grille().Assouplissements());
            Grille().InvaliderSaufCours(0);
            G().MajViolationsCoursNumero(c, lu.DomaineCours - prises, Grille(), Places);
            cours.push_back(copie);
            if (alea() % 2) Deposer(copie, prises);
            break;
        }
        case 4: { // compaction: a twin on free weeks of its own, then merged into the course
            const TypeDomaine prises = (SemainesEssai({1, 2, 3, 4}) - lu.DomaineCours) * semainesAleatoires();
            if (!place || prises.EstVide() || conflit(lu.Place, lu.Duree, prises, profsDe(c), {c})) continue;
            etape += "compact";
            const uint32_t jumeau = UnCours(CoursSimple, 0, lu.Place, lu.Duree);
            ModifierCours(jumeau, [&](TypeCours& x) { x.DomaineCours = x.DomainePotentiel = prises; });
            for (uint32_t p : profsDe(c)) Lien(jumeau, Professeur, p);
            Placer(jumeau, lu.Place, prises);
            ModifierCours(c, [&](TypeCours& x) { x.DomaineCours = x.DomainePotentiel = x.DomaineCours + prises; });
            G().MajSurCompactageCoursNumero(c, jumeau);
            for (uint32_t l : liens->NumerosRelationsDuCours(jumeau)) liens->Supprimer(l);
            table->Supprimer(jumeau);
            break;
        }
        case 5: { // a teacher joins the course (and its father)
            const uint32_t p = profs[alea() % profs.size()];
            const std::vector<uint32_t> deja = profsDe(c);
            if (std::find(deja.begin(), deja.end(), p) != deja.end()) continue;
            if (place && conflit(table->PlaceEffective(lu), lu.Duree, lu.DomaineCours, {p}, famille(c))) continue;
            etape += "resource";
            Lien(c, Professeur, p);
            if (lu.Parente == CoursFils) {
                const std::vector<uint32_t> duPere = profsDe(lu.NumeroCoursPere);
                if (std::find(duPere.begin(), duPere.end(), p) == duPere.end()) Lien(lu.NumeroCoursPere, Professeur, p);
            }
            Grille().InvaliderSaufCours(0);
            G().MajViolationsRessource(Professeur, p, CDomainePlein, Grille());
            break;
        }
        case 6: { // the relaxation goes off (the violations' courses updated) or on (rebuilt)
            const bool actif = B->ParametresCalculateur()->Valeurs().Assouplissements[aspMaxHoraireProf].Actif;
            etape += actif ? "relaxation off" : "relaxation on";
            Relaxation(!actif);
            Grille().InvaliderSaufCours(0);
            if (actif)
                G().MajViolationsSpecifiques(CDomainePlein, {}, Groupe, 0, Grille());
            else
                G().ReconstruireXis(Grille());
            break;
        }
        }
        SCOPED_TRACE(etape);
        if (annulee) {
            annulation.Annuler();
            EXPECT_EQ(Etat(), avantEtape) << "rollback";
            cours = coursAvant;
            Grille().InvaliderSaufCours(0);
        }
        ++etapesFaites;
        if (!Etat().empty()) ++avecViolations;
        EXPECT_TRUE(G().VerifierRecursiviteRepas());
        EXPECT_EQ(G().EnCoursMajDJ(), 0);
        VerifierEgalReconstruction(etape);
        // The consistency check evaluates every placed course again: it finds nothing to report.
        EXPECT_TRUE(G().VerifierCoherenceXis(false, false)) << etape;
        Grille().InvaliderSaufCours(0);
        if (HasFailure()) break;
    }
    // The sequences do meet violations.
    EXPECT_GT(avecViolations, 0);
    (void)etapesFaites;
}

INSTANTIATE_TEST_SUITE_P(Graines, MaintenanceViolationsAleatoire, ::testing::Range(1u, 13u));

} // namespace
