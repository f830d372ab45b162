// The violation manager kept against a rebuild: seeded random sequences of placements, moves,
// removals, splits, compactions and changes of relaxations and resources on a small school,
// the tables kept step by step equal to those rebuilt from scratch; a rollback gives back the
// rows; nothing is recorded while management is off. Then the edge cases one by one.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/SetupBaseXi.h"
#include "engine/constraints/ContraintesCumulDemiJournee.h"
#include "engine/constraints/ContraintesDemiJournees.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "engine/tests/ServiceViolationEssai.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/violations/GestionViolationsBase.h"
#include "engine/violations/ViolationPotentielle.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/ModeCommit.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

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

TypeCleViolationEssai CleDe(const TypeIdentiteViolation& I) {
    return {int(I.FGenreRessource), I.FNumeroRessource, int(I.FPremierJour), int(I.FDernierJour), int(I.FPlage),
            int(I.FDiagnostic), I.FNumeroContrainteMatiere};
}

class MaintenanceViolations : public ModeleContraintesEssai {
protected:
    void SetUp() override {
        ModeleContraintesEssai::SetUp();
        Representatives = G_DomaineSemainesRepresentatives;
        G_DomaineSemainesRepresentatives = CDomainePlein;
        if (!::GetModeCommit()) {
            ModeCommit = ComPtr<TModeCommitApplication>(new TModeCommitApplication);
            TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID,
                                                               static_cast<IModeCommit*>(ModeCommit.get()));
        }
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
        if (ModeCommit) TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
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

    TypeEtatTablesEssai Etat() const {
        TypeEtatTablesEssai e;
        TXiViolation* violations = B->XiViolation();
        TXiRelationViolationCours* relations = B->XiRelationViolationCours();
        for (uint32_t n : *violations) {
            const TypeViolation& v = violations->GetArticleExistant(n)->Contenu();
            TypeEtatViolationEssai& x = e[CleDe(v.FIdentite)];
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
    ComPtr<TModeCommitApplication> ModeCommit;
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

class MaintenanceViolationsAleatoire : public MaintenanceViolations,
                                       public ::testing::WithParamInterface<uint32_t> {};

TEST_P(MaintenanceViolationsAleatoire, KeptTablesEqualTheRebuiltOnesAfterEachStep) {
    std::mt19937 alea(GetParam());
    std::vector<uint32_t> profs;
    for (int i = 0; i < 3; ++i) profs.push_back(ProfLimite(3 + uint32_t(alea() % 2)));
    auto semainesAleatoires = [&] {
        TypeDomaine d;
        for (uint32_t w : {1u, 2u, 3u, 4u})
            if (alea() % 3) d.AjouterSemaine(w);
        return d.EstVide() ? SemainesEssai({1}) : d;
    };
    // Courses on the first two days, so that teachers meet.
    auto placeAleatoire = [&](uint32_t ADuree) {
        return (alea() % 2) * Info.PlacesParJour + alea() % (Info.PlacesParJour - ADuree + 1);
    };
    std::vector<uint32_t> cours;
    for (int i = 0; i < 8; ++i) {
        const uint32_t duree = 1 + alea() % 3;
        const uint32_t c = UnCours(CoursSimple, 0, placeAleatoire(duree), duree);
        const TypeDomaine d = semainesAleatoires();
        ModifierCours(c, [&](TypeCours& x) {
            x.Etat = alea() % 4 ? Pose : APoser;
            x.DomaineCours = x.DomainePotentiel = d;
        });
        // One or two teachers, never the same twice.
        const size_t premier = alea() % profs.size();
        Lien(c, Professeur, profs[premier]);
        if (alea() % 3 == 0) Lien(c, Professeur, profs[(premier + 1) % profs.size()]);
        cours.push_back(c);
    }
    G().Activer(true);
    int32_t avecViolations = 0;
    for (int pas = 0; pas < 40; ++pas) {
        const uint32_t c = cours[alea() % cours.size()];
        TypeCours lu;
        B->XiCours()->LireArticle(c, lu);
        const bool place = lu.Etat == Pose || lu.Etat == Impose;
        std::string etape = "step " + std::to_string(pas) + " course " + std::to_string(c) + ": ";
        switch (alea() % 7) {
        case 0:
        case 1: // place or move
            etape += "place";
            Placer(c, placeAleatoire(lu.Duree), lu.DomaineCours);
            break;
        case 2: // remove
            if (!place) break;
            etape += "remove";
            Deposer(c, lu.DomaineCours);
            break;
        case 3: { // split: a copy takes some weeks, then leaves the grid on them
            const TypeDomaine prises = lu.DomaineCours * semainesAleatoires();
            if (!place || prises.EstVide() || prises == lu.DomaineCours) break;
            etape += "split";
            const uint32_t copie = UnCours(CoursSimple, 0, lu.Place, lu.Duree);
            ModifierCours(copie, [&](TypeCours& x) {
                x.Etat = lu.Etat;
                x.DomaineCours = x.DomainePotentiel = prises;
            });
            for (uint32_t l : B->XiRelationCoursRessource()->NumerosRelationsDuCours(c)) {
                const TypeRelationCoursRessource& r = B->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu();
                Lien(copie, r.GenreRessource, r.NumeroRessource);
            }
            ModifierCours(c, [&](TypeCours& x) { x.DomaineCours = x.DomainePotentiel = lu.DomaineCours - prises; });
            G().MajSurFractionnementCours(copie, c, lu.DomaineCours, Grille().Assouplissements());
            Grille().InvaliderSaufCours(0);
            G().MajViolationsCoursNumero(c, lu.DomaineCours - prises, Grille(), Places);
            cours.push_back(copie);
            if (alea() % 2) Deposer(copie, prises);
            break;
        }
        case 4: { // compaction: a twin on weeks of its own, then merged into the course
            const TypeDomaine libres = SemainesEssai({1, 2, 3, 4}) - lu.DomaineCours;
            const TypeDomaine prises = libres * semainesAleatoires();
            if (!place || prises.EstVide()) break;
            etape += "compact";
            const uint32_t jumeau = UnCours(CoursSimple, 0, lu.Place, lu.Duree);
            ModifierCours(jumeau, [&](TypeCours& x) { x.DomaineCours = x.DomainePotentiel = prises; });
            const std::vector<uint32_t> liens = B->XiRelationCoursRessource()->NumerosRelationsDuCours(c);
            for (uint32_t l : liens) {
                const TypeRelationCoursRessource& r = B->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu();
                Lien(jumeau, r.GenreRessource, r.NumeroRessource);
            }
            Placer(jumeau, lu.Place, prises);
            ModifierCours(c, [&](TypeCours& x) { x.DomaineCours = x.DomainePotentiel = x.DomaineCours + prises; });
            G().MajSurCompactageCoursNumero(c, jumeau);
            for (uint32_t l : B->XiRelationCoursRessource()->NumerosRelationsDuCours(jumeau))
                B->XiRelationCoursRessource()->Supprimer(l);
            B->XiCours()->Supprimer(jumeau);
            break;
        }
        case 5: { // a teacher joins the course
            etape += "resource";
            const uint32_t p = profs[alea() % profs.size()];
            bool deja = false;
            for (uint32_t l : B->XiRelationCoursRessource()->NumerosRelationsDuCours(c))
                deja |= B->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu().NumeroRessource == p;
            if (deja) break;
            Lien(c, Professeur, p);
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
        if (!Etat().empty()) ++avecViolations;
        EXPECT_TRUE(G().VerifierRecursiviteRepas());
        EXPECT_EQ(G().EnCoursMajDJ(), 0);
        VerifierEgalReconstruction(etape);
        if (HasFailure()) break;
    }
    // The sequences do meet violations.
    EXPECT_GT(avecViolations, 5);
}

INSTANTIATE_TEST_SUITE_P(Graines, MaintenanceViolationsAleatoire, ::testing::Range(1u, 9u));

} // namespace
