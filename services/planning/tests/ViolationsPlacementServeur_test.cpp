// The engine's violation manager on a base in service, writing through the real violation
// service, while a logged-in client places, moves, splits and unplaces courses through the real
// course services: seeded runs in which, after each call, the kept violation tables equal those
// rebuilt from scratch; the rows the calls wrote are journaled and read back the same.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/ContraintesCumulDemiJournee.h"
#include "engine/constraints/ContraintesInitialisation.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/tests/ModeCommitLocalEssai.h"
#include "foundation/rtl/Format.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/violations/GestionViolationsBase.h"
#include "services/courses/tests/ParcoursCoursEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace essai_serveur;

// The former place of an update after a change of resources: the course's contributions are
// withdrawn on the weeks, then recorded again.
constexpr uint32_t CPlaceRessourcesModifieesServeur = 0xFFFFFFFF;

// One violation as the tables hold it, keyed by identity; its relations keyed by their courses.
struct TypeViolationLueServeur {
    TypeDomaine Semaines;
    std::vector<std::pair<int32_t, TypeQuantiteViolation>> ParSemaine; // (accomplice units, quantity) on the violated weeks
    uint32_t DebutDP = 0, DureeDP = 0;
    // (course, father, slave, slave's father) -> (weeks, quantity, weeks kept without it)
    std::map<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>, std::tuple<TypeDomaine, TypeQuantiteViolation, TypeDomaine>>
        Relations;
    bool operator==(const TypeViolationLueServeur&) const = default;
};
using TypeViolationsLuesServeur =
    std::map<std::tuple<int, uint32_t, int, int, int, int, uint32_t>, TypeViolationLueServeur>;

// Both violation tables of a base, by identity (row numbers aside).
TypeViolationsLuesServeur ViolationsLuesServeur(TBaseXiBrv* ABase) {
    TypeViolationsLuesServeur e;
    TXiViolation* violations = ABase->XiViolation();
    TXiRelationViolationCours* relations = ABase->XiRelationViolationCours();
    for (uint32_t n : violations->TousLesNumeros()) {
        const TypeViolation& v = violations->GetArticleExistant(n)->Contenu();
        const TypeIdentiteViolation& i = v.FIdentite;
        TypeViolationLueServeur& x = e[{int(i.FGenreRessource), i.FNumeroRessource, int(i.FPremierJour),
                                        int(i.FDernierJour), int(i.FPlage), int(i.FDiagnostic),
                                        i.FNumeroContrainteMatiere}];
        x.Semaines = v.FDomaineViole * CMasqueDomaine;
        x.DebutDP = v.FDebutDP;
        x.DureeDP = v.FDureeDP;
        // Weeks outside the violated ones hold what the last recount left: not compared.
        for (uint32_t w = 1; w <= 52; ++w)
            if (x.Semaines.Contient(w)) x.ParSemaine.emplace_back(v.FNbComplicesHebdo[w - 1], v.FQuantiteHebdo[w - 1]);
        for (uint32_t r : relations->NumerosRelationsDeViolation(n)) {
            const TypeRelationViolationCours& l = relations->GetArticleExistant(r)->Contenu();
            x.Relations[{l.FNumeroCours, l.FNumeroCoursPere, l.FContribution.FNumeroCompliceEsclave,
                         l.FContribution.FNumeroPereDeCompliceEsclave}] = {
                l.FContribution.FDomaineContribue * CMasqueDomaine, l.FContribution.FQuantiteContribuee,
                l.FDomaineVioleSiCoursAbsent * CMasqueDomaine};
        }
    }
    // A relation naming a missing violation is kept apart, so that it shows.
    for (uint32_t r : relations->TousLesNumeros())
        if (!violations->Existe(relations->GetArticleExistant(r)->Contenu().FNumeroViolation))
            e[{-1, r, 0, 0, 0, 0, 0}] = {};
    return e;
}

std::string TexteViolationsServeur(const TypeViolationsLuesServeur& AEtat) {
    std::ostringstream s;
    for (const auto& [cle, v] : AEtat) {
        s << "genre " << std::get<0>(cle) << " res " << std::get<1>(cle) << " days " << std::get<2>(cle) << "-"
          << std::get<3>(cle) << " diag " << std::get<5>(cle) << " weeks " << ToUtf8(v.Semaines.ToString()) << "\n";
        for (const auto& [r, x] : v.Relations)
            s << "   course " << std::get<0>(r) << " slave " << std::get<2>(r) << " weeks "
              << ToUtf8(std::get<0>(x).ToString()) << " q " << int(std::get<1>(x).Places()) << "\n";
    }
    return s.str();
}

// The base with the server's whole list of services, put in service for the engine, with the
// engine's shared objects: a course constraint set holding the teachers' day limit, the relaxed
// grid and the violation manager, which finds the violation service in the base's list.
class ViolationsPlacementServeur : public essai_parcours::TParcoursCoursServeurEssai {
protected:
    void SetUp() override {
        TParcoursCoursServeurEssai::SetUp();
        EnService.emplace(B.Base(), 1);
        // The server application's commit mode: this process commits its own changes.
        ModeCommit.emplace();
        Representatives = G_DomaineSemainesRepresentatives;
        G_DomaineSemainesRepresentatives = CDomainePlein;
        TBaseXiBrv* b = B.Base();
        TypeTableauAssouplissements tous = b->ParametresCalculateur()->Valeurs().Assouplissements;
        tous[aspMaxHoraireProf] = TypeAssouplissement{true, 20, 6, 0};
        b->ParametresCalculateur()->ChargerAssouplissements(tous);
        // The limits hold on each week, without the half-sequence of tolerance.
        TypeOptionsCalculQuinzaines o;
        o.Include(oqMaxHoraireClasseStrictChaqueQuinzaine);
        b->ParametresCalculateur()->SetOptionsCalculQuinzaines(o);
        TypeInfoGrilleCalcul info;
        b->ParametresGrille()->GetInfoGrilleCalcul(info);
        PlacesParJour = info.PlacesParJour;
        auto jeu = std::make_unique<TJeuDeContraintesCours>(std::make_unique<TContexteContraintesCours>(b, info),
                                                            TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(false),
                                                            false);
        jeu->AjouterContraintes(0, {new TContrainteInitialisationInfosDJ(DiagnosticsDemiJournees(), DiagAucun, nullptr),
                                    new TContrainteInitialisationInfosDP(DiagnosticsDemiJournees(), false, DiagAucun,
                                                                         nullptr)});
        jeu->AjouterContraintes(
            3, {new TContrainteMaxHeureRessource(
                   TypeDiagnostics{DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
                                   DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ},
                   DiagMaximumHoraireRessourceJourneeAB, false, nullptr)});
        G_JeuDeContraintesCours = std::move(jeu);
        CreerJeuDAssouplissementsEtGrille(b);
        CreerGestionViolations();
        ASSERT_TRUE(G_Violations);
        ASSERT_EQ(G_Violations->TableViolation(), b->XiViolation());

        Auteur = &NouveauClient();
        TClientServeurEssai& autre = NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        Autre = &autre;
        CoursDirect = Distant<IServiceCoursDirect>(*Auteur);
        Placement = Distant<IServicePlacementCoursDirect>(*Auteur);
        essaitcp::Traiter(50);
    }
    void TearDown() override {
        CoursDirect = nullptr;
        Placement = nullptr;
        LibererGestionViolations();
        LibererJeuDAssouplissementsEtGrille();
        G_JeuDeContraintesCours.reset();
        G_DomaineSemainesRepresentatives = Representatives;
        ModeCommit.reset();
        EnService.reset();
        TParcoursCoursServeurEssai::TearDown();
    }

    // A teacher whose day holds at most AMax places.
    uint32_t ProfLimite(const String& ANom, uint32_t AMax) {
        TBaseXiBrv* b = B.Base();
        const uint32_t p = B.NouveauProfesseur(ANom);
        TypeContraintesProfesseur c;
        b->XiContraintesProfesseur()->InitialiserArticle(&c);
        c.MaxHeuresParJour = AMax;
        const uint32_t n = b->XiContraintesProfesseur()->CreerArticleSansControle(c);
        TypeProfesseur x;
        b->XiProfesseur()->LireArticle(p, x);
        x.NumeroContraintes = n;
        b->XiProfesseur()->ModifierArticleSansControle(p, x);
        return p;
    }
    // Simple courses off the grid, made by the client, on the given teachers.
    uint32_t NouveauCours(uint32_t ADuree, std::span<const uint32_t> AProfs) {
        TCardinalDynArray crees;
        UnCommit("created", [&] {
            crees = CoursDirect->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, ADuree, B.Matiere, AProfs,
                                                   Professeur, 0, false, 0);
        });
        return crees.empty() ? 0 : crees[0];
    }

    // A father placed at place 2 on both weeks, of a free teacher, whose child (at the father's
    // start) is given a teacher limited to AMax places a day who also holds a simple course of
    // two places at place 0: the child shares that teacher's violation. 0 when it does not.
    uint32_t FilsEnViolation(uint32_t AMax, uint32_t ADureePere, uint32_t ADureeFils, uint32_t& APere) {
        const uint32_t p = ProfLimite(u"Limite", AMax);
        const uint32_t q = B.NouveauProfesseur(u"Libre");
        B.Couple.Enregistrer();
        const uint32_t profs[] = {p}, autres[] = {q};
        const uint32_t simple = NouveauCours(2, profs);
        APere = NouveauCours(ADureePere, autres);
        uint32_t fils = 0;
        UnCommit("child", [&] { fils = CoursDirect->CreerFils(APere, SemaineAB, 0, ADureeFils, 0, 0, 0); });
        const uint32_t liste[] = {fils};
        const TCardinalDynArray nouveaux{p};
        UnCommit("teacher of the child", [&] {
            Distant<IServiceRessourceCoursDirect>(*Auteur)->ModifierRessources(liste, Professeur, {}, nouveaux,
                                                                              CDomainePlein.FSemaines, {});
        });
        TCardinalDynArray cousins;
        UnCommit("simple placed",
                 [&] { Placement->Placer(simple, 0, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins); });
        UnCommit("switched on", [&] { Placement->ActiverViolations(cActiverViolations); });
        UnCommit("father placed",
                 [&] { Placement->Placer(APere, 2, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins); });
        return B.Base()->XiRelationViolationCours()->NumerosRelationsDeCours(fils).size() == 1 ? fils : 0;
    }

    // The tables rebuilt from scratch inside a transaction given back afterwards: the kept rows
    // come back, nothing reaches the journal.
    TypeViolationsLuesServeur Reconstruites() {
        TBaseXiBrv* b = B.Base();
        const TypeViolationsLuesServeur avant = ViolationsLuesServeur(b);
        const uintmax_t taille = TailleBase();
        ComPtr<ITransactionBase> transaction;
        b->DebuterTransaction(false, transaction);
        G_Violations->ReconstruireXis(*G_ValeursPlaces->GrilleAssouplie());
        const TypeViolationsLuesServeur reconstruites = ViolationsLuesServeur(b);
        transaction->Annuler();
        EXPECT_EQ(ViolationsLuesServeur(b), avant) << "given back";
        EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
        return reconstruites;
    }
    // What breaks the manager's invariants, empty when they hold.
    std::string Ecart() {
        const TypeViolationsLuesServeur gardees = ViolationsLuesServeur(B.Base());
        const TypeViolationsLuesServeur reconstruites = Reconstruites();
        if (gardees != reconstruites)
            return "kept:\n" + TexteViolationsServeur(gardees) + "rebuilt:\n" + TexteViolationsServeur(reconstruites);
        if (!G_Violations->VerifierCoherenceXis(false, false)) return "the consistency check reports";
        if (!G_Violations->VerifierRecursiviteRepas() || G_Violations->EnCoursMajDJ() != 0) return "an update left open";
        return {};
    }

    std::optional<TBaseEnServiceEssai> EnService;
    std::optional<TModeCommitLocalEssai> ModeCommit;
    TypeDomaine Representatives;
    uint32_t PlacesParJour = 0;
    TClientServeurEssai* Auteur = nullptr;
    ComPtr<IServiceCoursDirect> CoursDirect;
    ComPtr<IServicePlacementCoursDirect> Placement;
};

class ViolationsPlacementAleatoire : public ViolationsPlacementServeur,
                                     public ::testing::WithParamInterface<uint32_t> {};

} // namespace

// Switched on by the client: one commit, the rebuild written through the violation service, and
// two courses over a teacher's day limit share one violation; switched off: both tables emptied.
TEST_F(ViolationsPlacementServeur, TheClientSwitchesManagementOnAndOffInOneCommitEach) {
    const uint32_t p = ProfLimite(u"Limite", 3);
    const uint32_t profs[] = {p};
    const uint32_t a = NouveauCours(2, profs), b = NouveauCours(2, profs);
    TCardinalDynArray cousins;
    UnCommit("a placed", [&] { Placement->Placer(a, 0, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins); });
    UnCommit("b placed", [&] { Placement->Placer(b, 2, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins); });
    EXPECT_EQ(B.Base()->XiViolation()->NombreArticles(), 0u) << "management off records nothing";

    UnCommit("switched on", [&] { Placement->ActiverViolations(cActiverViolations); });
    EXPECT_TRUE(G_Violations->GestionActive());
    const TypeViolationsLuesServeur e = ViolationsLuesServeur(B.Base());
    ASSERT_EQ(e.size(), 1u) << TexteViolationsServeur(e);
    EXPECT_EQ(std::get<1>(e.begin()->first), p);
    EXPECT_EQ(e.begin()->second.Relations.size(), 2u);
    EXPECT_EQ(Ecart(), "");

    UnCommit("switched off", [&] { Placement->ActiverViolations(cDesactiverViolations); });
    EXPECT_FALSE(G_Violations->GestionActive());
    EXPECT_EQ(B.Base()->XiViolation()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiRelationViolationCours()->NombreArticles(), 0u);
}

// Two courses over a teacher's day limit, then changes that are not placings: the course made
// longer at its place, a second teacher put on and taken off it (the client bringing the
// violations up to date, as after any change of resources), the other course deleted. After
// each call the kept tables equal the rebuilt ones.
TEST_F(ViolationsPlacementServeur, ChangesBesidePlacingsKeepTheTablesAsRebuilt) {
    const uint32_t p = ProfLimite(u"Limite", 3);
    const uint32_t q = B.NouveauProfesseur(u"Ødegård");
    const uint32_t profs[] = {p};
    const uint32_t a = NouveauCours(2, profs), b = NouveauCours(2, profs);
    TCardinalDynArray cousins;
    UnCommit("switched on", [&] { Placement->ActiverViolations(cActiverViolations); });
    UnCommit("a placed", [&] { Placement->Placer(a, 0, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins); });
    UnCommit("b placed", [&] { Placement->Placer(b, 2, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins); });
    ASSERT_EQ(B.Base()->XiViolation()->NombreArticles(), 1u);
    ASSERT_EQ(Ecart(), "");
    const uint32_t liste[] = {b};
    const TCardinalDynArray second{q};
    const struct {
        const char* Etape;
        std::function<void()> Appel;
    } etapes[] = {
        {"b made longer at its place",
         [&] { Placement->Placer(b, 2, SemaineAB, 3, CDomainePlein, CDomaineVide, {}, cousins); }},
        {"a second teacher on b",
         [&] {
             EXPECT_TRUE(Distant<IServiceRessourceCoursDirect>(*Auteur)
                             ->ModifierRessources(liste, Professeur, {}, second, CDomainePlein.FSemaines, {})
                             .empty());
             Placement->MettreAJourViolations(liste, CDomainePlein, CPlaceRessourcesModifieesServeur);
         }},
        {"the limited teacher taken off b",
         [&] {
             EXPECT_TRUE(Distant<IServiceRessourceCoursDirect>(*Auteur)
                             ->ModifierRessources(liste, Professeur, {p}, {}, CDomainePlein.FSemaines, {})
                             .empty());
             Placement->MettreAJourViolations(liste, CDomainePlein, CPlaceRessourcesModifieesServeur);
         }},
        {"the limited teacher back on b",
         [&] {
             EXPECT_TRUE(Distant<IServiceRessourceCoursDirect>(*Auteur)
                             ->ModifierRessources(liste, Professeur, {}, {p}, CDomainePlein.FSemaines, {})
                             .empty());
             Placement->MettreAJourViolations(liste, CDomainePlein, CPlaceRessourcesModifieesServeur);
         }},
        {"a deleted",
         [&] {
             const uint32_t l[] = {a};
             EXPECT_TRUE(CoursDirect->Supprimer(l, {}).empty());
         }},
    };
    for (const auto& e : etapes) {
        const String refus = MessageDuRefus(e.Appel);
        SCOPED_TRACE(e.Etape);
        EXPECT_TRUE(refus.empty()) << ToUtf8(refus);
        essaitcp::Traiter(5);
        EXPECT_EQ(Ecart(), "");
    }
}

// Seeded runs: placements and moves on every week or on two weeks (the course is split),
// unplacings, and teachers joining courses, sent by the client with management on. After each call the kept tables equal the
// rebuilt ones; at the end the journal, read back, gives the same rows.
TEST_P(ViolationsPlacementAleatoire, KeptTablesEqualTheRebuiltOnesAfterEachCallAndReplay) {
    std::mt19937 alea(GetParam());
    TXiCours* t = B.Base()->XiCours();
    std::vector<uint32_t> profs;
    for (int i = 0; i < 3; ++i) profs.push_back(ProfLimite(Format(u"Prof%d", {i}), 2 + uint32_t(alea() % 2)));
    for (int i = 0; i < 8; ++i) {
        std::vector<uint32_t> siens{profs[alea() % profs.size()]};
        if (alea() % 3 == 0 && siens[0] != profs[0]) siens.push_back(profs[0]);
        ASSERT_NE(NouveauCours(2 + uint32_t(alea() % 2), siens), 0u);
    }
    // The teachers and their limits, written straight to the tables, are in the file read back.
    B.Couple.Enregistrer();
    UnCommit("switched on", [&] { Placement->ActiverViolations(cActiverViolations); });
    ASSERT_TRUE(G_Violations->GestionActive());

    int32_t avecViolations = 0, fractionnes = 0, rejoints = 0;
    for (int pas = 0; pas < 30; ++pas) {
        const std::vector<uint32_t> tous = t->TousLesNumeros();
        const uint32_t c = tous[alea() % tous.size()];
        TypeDomaine semaines = CDomainePlein;
        if (alea() % 3 == 0) {
            const uint32_t s = 1 + alea() % 30;
            semaines = TBaseCoursEssai::Semaines(s, s + 1);
        }
        const uint32_t operation = alea() % 5;
        const size_t avant = tous.size();
        std::string etape = "step " + std::to_string(pas) + " course " + std::to_string(c);
        const String refus = MessageDuRefus([&] {
            if (operation == 4) {
                // A teacher joins the course, then the client brings its violations up to date,
                // as after any change of resources.
                const uint32_t p = profs[alea() % profs.size()];
                etape += " teacher " + std::to_string(p) + " joins";
                const uint32_t liste[] = {c};
                const TCardinalDynArray nouveaux{p};
                if (B.Base()->XiRelationCoursRessource()->ChercherRelation(c, Professeur, p) == 0 &&
                    Distant<IServiceRessourceCoursDirect>(*Auteur)
                        ->ModifierRessources(liste, Professeur, {}, nouveaux, CDomainePlein.FSemaines, {})
                        .empty()) {
                    Placement->MettreAJourViolations(liste, CDomainePlein, CPlaceRessourcesModifieesServeur);
                    ++rejoints;
                }
            } else if (operation == 3) {
                etape += " unplaced on " + ToUtf8(semaines.ToString());
                const uint32_t liste[] = {c};
                Placement->Deposer(liste, semaines, CDomaineVide, {});
            } else {
                // Mostly on the first day, so that the teachers' courses meet.
                const uint32_t duree = B.Cours(c).Duree;
                // Two draws in their own statements: within one expression their order is the
                // compiler's, and the runs would differ between builds.
                const uint32_t jour = alea() % 4 == 0;
                const uint32_t place = jour * PlacesParJour + alea() % (PlacesParJour - duree + 1);
                etape += " placed at " + std::to_string(place) + " on " + ToUtf8(semaines.ToString());
                TCardinalDynArray cousins;
                Placement->Placer(c, place, SemaineAB, 0, semaines, CDomaineVide, {}, cousins);
            }
        });
        SCOPED_TRACE(etape);
        EXPECT_TRUE(refus.empty()) << ToUtf8(refus);
        essaitcp::Traiter(5);
        EXPECT_FALSE(B.Base()->EnTransaction());
        if (t->TousLesNumeros().size() > avant) ++fractionnes;
        if (B.Base()->XiViolation()->NombreArticles() > 0) ++avecViolations;
        EXPECT_EQ(Ecart(), "");
        if (HasFailure()) break;
    }
    EXPECT_GT(avecViolations, 0) << "the runs do meet violations";
    EXPECT_GT(fractionnes, 0) << "the runs do split courses";
    EXPECT_GT(rejoints, 0) << "teachers do join courses";

    // The rows the calls wrote through the violation service, read back from the journal.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-violations.tlx");
    ASSERT_TRUE(relue);
    EXPECT_EQ(ViolationsLuesServeur(relue->BaseXi.get()), ViolationsLuesServeur(B.Base()));
    EXPECT_EQ(relue->BaseXi->XiViolation()->TousLesNumeros(), B.Base()->XiViolation()->TousLesNumeros());
}

INSTANTIATE_TEST_SUITE_P(Graines, ViolationsPlacementAleatoire, ::testing::Range(1u, 7u));

// A father's violations are its children's: a child on a teacher's limited day beside a simple
// course shares its violation. Placed elsewhere on some weeks, the father splits: the child of
// the copy, left on the former place, keeps the violation on its weeks; unplacing and placing
// again follow. After each call the kept tables equal the rebuilt ones, and the journal read
// back gives them too.
TEST_F(ViolationsPlacementServeur, AComplexCourseSplitGivesItsChildsViolationsToTheCopysChild) {
    TCardinalDynArray cousins;
    uint32_t pere = 0;
    const uint32_t fils = FilsEnViolation(3, 2, 2, pere);
    ASSERT_NE(fils, 0u);
    TXiRelationViolationCours* relations = B.Base()->XiRelationViolationCours();
    EXPECT_EQ(Ecart(), "");

    // Weeks 10 to 12 reach the whole first half of the year, the courses' calendar period.
    const std::vector<uint32_t> avant = B.Base()->XiCours()->TousLesNumeros();
    UnCommit("father moved on some weeks", [&] {
        Placement->Placer(pere, 4, SemaineAB, 0, TBaseCoursEssai::Semaines(10, 12), CDomaineVide, {}, cousins);
    });
    const std::vector<uint32_t> crees = Nouveaux(avant);
    ASSERT_EQ(crees.size(), 2u) << "the father split";
    const uint32_t filsCopie = B.Cours(crees[0]).Parente == CoursFils ? crees[0] : crees[1];
    EXPECT_EQ(B.Cours(filsCopie).Place, B.Cours(fils).Place);
    const std::vector<uint32_t> liensCopie = relations->NumerosRelationsDeCours(filsCopie);
    ASSERT_EQ(liensCopie.size(), 1u) << "the copy's child keeps the violation on its weeks";
    EXPECT_EQ(relations->GetArticleExistant(liensCopie[0])->Contenu().FNumeroCoursPere, B.Cours(filsCopie).NumeroCoursPere);
    EXPECT_EQ(Ecart(), "");

    const uint32_t peres[] = {pere};
    UnCommit("father unplaced", [&] { Placement->Deposer(peres, TBaseCoursEssai::Semaines(1, 3), CDomaineVide, {}); });
    EXPECT_EQ(Ecart(), "");
    UnCommit("father placed again", [&] { Placement->Placer(pere, 2, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins); });
    EXPECT_EQ(Ecart(), "");
    // Split where it stands: both halves keep the place and the violation.
    uint32_t moitie = 0;
    UnCommit("father split in two", [&] {
        EXPECT_TRUE(CoursDirect->Fractionner(pere, TBaseCoursEssai::Semaines(1, 26).FSemaines, moitie).Empty());
    });
    EXPECT_NE(moitie, 0u);
    EXPECT_EQ(Ecart(), "");

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-complexe.tlx");
    ASSERT_TRUE(relue);
    EXPECT_EQ(ViolationsLuesServeur(relue->BaseXi.get()), ViolationsLuesServeur(B.Base()));
}

// A child is moved inside its father on some weeks: no split cuts a child, so it is unplaced on
// every week it held and placed again on the weeks given (widened to the calendar period). Its
// violation leaves the weeks it no longer holds, and comes back with it on all weeks.
TEST_F(ViolationsPlacementServeur, AChildMovedOnSomeWeeksLeavesItsViolationOnTheOthers) {
    TCardinalDynArray cousins;
    uint32_t pere = 0;
    const uint32_t fils = FilsEnViolation(2, 3, 1, pere);
    ASSERT_NE(fils, 0u);
    TXiRelationViolationCours* relations = B.Base()->XiRelationViolationCours();

    UnCommit("child moved on some weeks", [&] {
        Placement->PoserFils(fils, 1, SemaineAB, 0, TBaseCoursEssai::Semaines(10, 12), {}, cousins);
    });
    const TypeDomaine semaines = B.Cours(fils).DomaineCours;
    ASSERT_EQ(semaines, TBaseCoursEssai::Semaines(1, 26)) << "the child's weeks";
    const std::vector<uint32_t> liens = relations->NumerosRelationsDeCours(fils);
    ASSERT_EQ(liens.size(), 1u);
    EXPECT_EQ(relations->GetArticleExistant(liens[0])->Contenu().FContribution.FDomaineContribue * CMasqueDomaine, semaines);
    EXPECT_EQ(Ecart(), "");
    UnCommit("child moved on all weeks", [&] { Placement->PoserFils(fils, 2, SemaineAB, 0, CDomainePlein, {}, cousins); });
    EXPECT_EQ(Ecart(), "");

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-fils.tlx");
    ASSERT_TRUE(relue);
    EXPECT_EQ(ViolationsLuesServeur(relue->BaseXi.get()), ViolationsLuesServeur(B.Base()));
}

// A father of volatile children comes off the grid while its children are laid out at the new
// place: when a locked course there refuses the move, the father stays where it was.
TEST_F(ViolationsPlacementServeur, AFatherOfVolatileChildrenRefusedByALockedCourseKeepsItsPlace) {
    const uint32_t p = B.NouveauProfesseur(u"Pris");
    const uint32_t q = B.NouveauProfesseur(u"Libre");
    B.Couple.Enregistrer();
    const uint32_t profs[] = {p}, autres[] = {q};
    const uint32_t verrouille = NouveauCours(2, profs);
    const uint32_t pere = NouveauCours(2, autres);
    uint32_t fils = 0;
    UnCommit("child", [&] { fils = CoursDirect->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0); });
    const uint32_t liste[] = {fils};
    const TCardinalDynArray nouveaux{p};
    UnCommit("teacher of the child", [&] {
        Distant<IServiceRessourceCoursDirect>(*Auteur)->ModifierRessources(liste, Professeur, {}, nouveaux,
                                                                          CDomainePlein.FSemaines, {});
    });
    TCardinalDynArray cousins;
    UnCommit("course placed",
             [&] { Placement->Placer(verrouille, 10, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins); });
    const uint32_t un[] = {verrouille};
    UnCommit("course locked", [&] { CoursDirect->ModifierVerrou(un, VerrouilleMemePlace); });
    UnCommit("father placed", [&] { Placement->Placer(pere, 2, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins); });
    TypeCours volatil = B.Cours(pere);
    volatil.CoursFilsVolatiles = true;
    B.Base()->XiCours()->ModifierArticle(pere, volatil);
    const TypeCours avantPere = B.Cours(pere), avantFils = B.Cours(fils);
    ASSERT_EQ(avantPere.Etat, Pose);
    ASSERT_EQ(B.Cours(verrouille).Etat, Impose);

    const TypeObstaclesSuperposition obstacles = Placement->Placer(pere, 10, SemaineAB, 0, CDomainePlein, CDomaineVide,
                                                                   {cReorganiserSiFilsVolatiles}, cousins);
    EXPECT_TRUE(obstacles.Contains(rasGenantsVerrouillesRouges));
    EXPECT_EQ(cousins, TCardinalDynArray{verrouille});
    for (const auto& [n, avant] : {std::pair{pere, avantPere}, std::pair{fils, avantFils}}) {
        SCOPED_TRACE(n);
        const TypeCours apres = B.Cours(n);
        EXPECT_EQ(apres.Etat, avant.Etat);
        EXPECT_EQ(apres.Place, avant.Place);
        EXPECT_EQ(apres.DomaineCours, avant.DomaineCours);
    }
    EXPECT_EQ(B.Cours(verrouille).Etat, Impose);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
