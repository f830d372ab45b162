// The non-simultaneity constraints through the engine's ordinary set: one course at a time for a
// class, a part, a teacher or a room of one occurrence; the free occurrences of a room of several
// and of the room groups above a room, closed by the last cousin, and for a father only at the
// end; the imposed cousins' diagnostic; an evaluation against a model on random schools; and
// the count of a room's or room group's cousins, which stands for their walk when no place runs
// out, against the walk itself.

#include "engine/constraints/ContraintesNonSimultaneite.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/SetupBaseXi.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/CompteurAllocationsEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/EtatGrilleEssai.h"
#include "engine/tests/JeuMoteurEssai.h"
#include "engine/tests/RessourcesLieesEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "queries/cours/RequetesCoursDeRessource.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace {

class NonSimultaneite : public JeuMoteurEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine = CDomainePlein,
                 TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles) {
        if (!G_JeuDeContraintesCours) CreerJeuDeContraintesCours(G_JeuDeContraintesCours, Info, false);
        G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(ACours, ADomaine, AMode, true, {}, *Grille);
    }
    // A placed course of the given places and weeks, linked to the resources.
    uint32_t CoursPose(uint32_t APlace, uint32_t ADuree, std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> AR,
                       TypeEtatCours AEtat = Pose, const TypeDomaine& ADomaine = CDomainePlein,
                       TypeGenrePeriode APeriode = SemaineAB) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(c, [&](TypeCours& x) {
            x.DomaineCours = x.DomainePotentiel = ADomaine;
            x.Etat = AEtat;
            x.Periode = APeriode;
        });
        for (const auto& [genre, numero] : AR) Lien(c, genre, numero);
        return c;
    }
    uint32_t CoursAPlacer(uint32_t ADuree, std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> AR) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, ADuree);
        for (const auto& [genre, numero] : AR) Lien(c, genre, numero);
        return c;
    }
    // The start places impossible in the week, within the first day.
    std::vector<uint32_t> ImpossiblesJour0(uint32_t ASemaine = 1) const {
        std::vector<uint32_t> p;
        for (uint32_t s = 0; s < Info.PlacesParJour; ++s)
            if (!Grille->Possible(ASemaine, s)) p.push_back(s);
        return p;
    }
};

using ListePlaces = std::vector<uint32_t>;

// ---------------------------------------------------------------------------------------------
// One course at a time

TEST_F(NonSimultaneite, ACousinOfAResourceOfOneOccurrenceClosesTheStartPlacesThatOverlapIt) {
    // A course of two places against a cousin at places 4-5: starts 3, 4 and 5 overlap it; the
    // course cannot start at the last place of the day (9) either.
    struct Cas {
        const char* Ressource;
        TypeGenreRessource Genre;
        int32_t Occurrences;
        ListePlaces Attendu;
    };
    const Cas cas[] = {
        {"class", Classe, 1, {3, 4, 5, 9}},
        {"teacher", Professeur, 1, {3, 4, 5, 9}},
        {"teacher of two occurrences", Professeur, 2, {9}},
        {"room", Salle, 1, {3, 4, 5, 9}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Ressource);
        TearDown();
        SetUp();
        const uint32_t r = c.Genre == Classe ? UneClasse() : c.Genre == Salle ? UneSalle(c.Occurrences) : Prof(c.Occurrences);
        const uint32_t cousin = CoursPose(4, 2, {{c.Genre, r}});
        Evaluer(CoursAPlacer(2, {{c.Genre, r}}));
        EXPECT_EQ(ImpossiblesJour0(), c.Attendu);
        if (c.Attendu.size() > 1) {
            EXPECT_TRUE(Diags(4).Contains(DiagOccupe));
            EXPECT_FALSE(Diags(4).Contains(DiagOccupeVerrouilleDure));
            EXPECT_EQ(Grille->GenantsParPlace().GetTGenants(4, 1), std::vector<uint32_t>{cousin});
        }
    }
}

TEST_F(NonSimultaneite, TheCousinsDiagnosticAndWeeksFollowItsStateAndWeekKind) {
    const uint32_t p = Prof();
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 10);
    CoursPose(2, 1, {{Professeur, p}}, Impose);
    CoursPose(6, 1, {{Professeur, p}}, Pose, semaines, SemaineA);
    Evaluer(CoursAPlacer(1, {{Professeur, p}}));
    EXPECT_TRUE(Diags(2).Contains(DiagOccupeVerrouilleDure));
    EXPECT_FALSE(Diags(2).Contains(DiagOccupe));
    // The fortnight of odd weeks, within weeks 1-10.
    TypeDomaine attendu;
    for (uint32_t w = 1; w <= 10; w += 2) attendu.AjouterSemaine(w);
    EXPECT_EQ(Grille->DomaineImpossible(6).Semaines(), attendu.Semaines());
    EXPECT_TRUE(Grille->DomaineImpossible(2).Contient(52));
}

// ---------------------------------------------------------------------------------------------
// Rooms of several occurrences

TEST_F(NonSimultaneite, TheLastFreeOccurrenceOfARoomClosesThePlaceWithTheOccupationPeak) {
    struct Cas {
        int32_t Cousins;
        bool Ferme;
    };
    for (const Cas& c : {Cas{1, false}, Cas{2, false}, Cas{3, true}}) {
        SCOPED_TRACE(c.Cousins);
        TearDown();
        SetUp();
        const uint32_t s = UneSalle(3);
        std::vector<uint32_t> cousins;
        for (int32_t i = 0; i < c.Cousins; ++i) cousins.push_back(CoursPose(4, 1, {{Salle, s}}));
        Evaluer(CoursAPlacer(1, {{Salle, s}}));
        EXPECT_EQ(ImpossiblesJour0(), c.Ferme ? ListePlaces{4} : ListePlaces{});
        if (!c.Ferme) continue;
        EXPECT_TRUE(Diags(4).Contains(DiagOccupe));
        EXPECT_TRUE(Diags(4).Contains(DiagPicOccupation));
        EXPECT_EQ(Grille->GenantsCollectifsParPlace().GetTGenants(4, 1), cousins);
    }
}

TEST_F(NonSimultaneite, AnImposedCousinSharingTheRoomGivesTheLockedDiagnostic) {
    for (bool imposeDAbord : {true, false}) {
        SCOPED_TRACE(imposeDAbord);
        TearDown();
        SetUp();
        const uint32_t s = UneSalle(2);
        CoursPose(4, 1, {{Salle, s}}, imposeDAbord ? Impose : Pose);
        CoursPose(4, 1, {{Salle, s}}, imposeDAbord ? Pose : Impose);
        Evaluer(CoursAPlacer(1, {{Salle, s}}));
        EXPECT_EQ(ImpossiblesJour0(), ListePlaces{4});
        EXPECT_TRUE(Diags(4).Contains(DiagOccupeVerrouilleDure));
        EXPECT_FALSE(Diags(4).Contains(DiagOccupe));
        EXPECT_TRUE(Diags(4).Contains(DiagPicOccupation));
    }
}

TEST_F(NonSimultaneite, ACourseNeedingMoreOccurrencesThanTheRoomHasIsBarredFromTheWholeWeek) {
    const uint32_t s = UneSalle(2);
    const uint32_t e = CoursAPlacer(1, {{Salle, s}, {Salle, s}, {Salle, s}});
    Evaluer(e, SemainesEssai({1, 2}));
    EXPECT_EQ(Grille->NombrePlacesPossibles(SemainesEssai({1})), 0u);
    EXPECT_TRUE(Diags(17, 2).Contains(DiagOccupe));
    EXPECT_FALSE(Diags(17, 2).Contains(DiagPicOccupation));
    // A cousin then only names itself where it sits.
    const uint32_t cousin = CoursPose(17, 1, {{Salle, s}});
    Evaluer(e, SemainesEssai({1, 2}));
    EXPECT_EQ(Grille->NombrePlacesPossibles(SemainesEssai({1})), 0u);
    EXPECT_EQ(Grille->GenantsParPlace().GetTGenants(17, 2), std::vector<uint32_t>{cousin});
    EXPECT_TRUE(Grille->GenantsParPlace().GetTGenants(16, 2).empty());
}

TEST_F(NonSimultaneite, ARoomGroupAboveTheRoomCountsItsOwnOccurrences) {
    // Two cousins at place 4 on the group of two leave the room of five with three free, and
    // close the group.
    const uint32_t groupe = UneSalle(2), salle = UneSalle(5), autre = UneSalle(5);
    SalleDansGroupe(groupe, salle);
    SalleDansGroupe(groupe, autre);
    CoursPose(4, 1, {{Salle, autre}});
    CoursPose(4, 1, {{Salle, groupe}});
    Evaluer(CoursAPlacer(1, {{Salle, salle}}));
    EXPECT_EQ(ImpossiblesJour0(), ListePlaces{4});
    EXPECT_TRUE(Diags(4).Contains(DiagPicOccupation));
}

TEST_F(NonSimultaneite, AFatherIsClosedAtTheEndStartPlaceByStartPlaceAndWeekByWeek) {
    // A father of two places whose child at offset 1 takes the room of two occurrences;
    // two cousins occupy place 5 in weeks 1-10. The father cannot start at 4 (its child would
    // be at 5) in those weeks; at 5 its offset 0 needs no room.
    const uint32_t s = UneSalle(2);
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2);
    const uint32_t fils = UnCours(CoursFils, pere, 1, 1);
    Lien(pere, Salle, s);
    Lien(fils, Salle, s);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 10);
    CoursPose(5, 1, {{Salle, s}}, Pose, semaines);
    CoursPose(5, 1, {{Salle, s}}, Pose, semaines);
    Evaluer(pere);
    EXPECT_EQ(ImpossiblesJour0(1), (ListePlaces{4, 9}));
    EXPECT_EQ(ImpossiblesJour0(11), ListePlaces{9});
    EXPECT_TRUE(Diags(4).Contains(DiagOccupe));
    EXPECT_TRUE(Diags(4).Contains(DiagPicOccupation));
}

TEST_F(NonSimultaneite, AnEvaluationAllocatesNothingPerCousinAfterWarmUp) {
    const uint32_t p = Prof(), s = UneSalle(3), g = UneSalle(2), s2 = UneSalle();
    SalleDansGroupe(g, s2);
    const uint32_t e = UnCours(CoursSimple, 0, 0, 2);
    for (const auto& [genre, r] : std::initializer_list<std::pair<TypeGenreRessource, uint32_t>>{
             {Professeur, p}, {Salle, s}, {Salle, s2}})
        Lien(e, genre, r);
    auto allocations = [&](bool ADiagnostic) {
        CreerJeuDeContraintesCours(G_JeuDeContraintesCours, Info, false);
        auto evaluer = [&] {
            G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(e, CDomainePlein, meEvaluerCoursPlacesPossibles,
                                                                     ADiagnostic, {}, *Grille);
        };
        for (int i = 0; i < 3; ++i) evaluer(); // warm-up
        TCompteurAllocationsEssai compteur;
        evaluer();
        return compteur.Nombre();
    };
    const uint64_t peu[] = {allocations(false), allocations(true)};
    // Cousins of every kind: the teacher's, the room's (counted), the grouped room's (its group
    // counted at level 4), some imposed; each its own course, not a session of the evaluated one.
    for (uint32_t i = 0; i < 40; ++i) {
        const TypeGenreRessource genre = i % 3 == 0 ? Professeur : Salle;
        const uint32_t r = i % 3 == 0 ? p : i % 3 == 1 ? s : (i % 2 ? s2 : g);
        const uint32_t c = CoursPose(i % 47, 1 + i % 2, {{genre, r}}, i % 5 ? Pose : Impose);
        ModifierCours(c, [&](TypeCours& x) { x.IdentifiantCours = 1000 + c; });
    }
    EXPECT_EQ(allocations(false), peu[0]);
    EXPECT_EQ(allocations(true), peu[1]);
}

// ---------------------------------------------------------------------------------------------
// The model check

class NonSimultaneiteModele : public NonSimultaneite {
protected:
    using TRessource = TypeRessourceEssai;

    uint32_t GroupeDe(uint32_t ASalle) { return GroupeDeLaSalleEssai(B, ASalle); }
    std::set<TRessource> Liees(TypeGenreRessource AGenre, uint32_t ANumero) {
        return RessourcesLieesEssai(B, AGenre, ANumero);
    }
    int32_t Occurrences(TypeGenreRessource AGenre, uint32_t ANumero) {
        if (AGenre == Professeur) return B->XiProfesseur()->GetArticle(ANumero, 2)->Contenu().NombreDOccurences;
        if (AGenre == Salle) return B->XiSalle()->GetArticle(ANumero, 2)->Contenu().NombreDOccurences;
        return 1;
    }

    // Per start place of the week, the impossible weeks of ADomaine: the span leaves the day;
    // or, for each resource of the course (groups of pupils aside), and for a room each room
    // group above it, the cousin links that occupy a place of the span in a week number as
    // many as the free occurrences (1 for a resource of one occurrence; a room, room group or
    // teacher of several holds as many courses as it has).
    std::vector<uint64_t> Modele(uint32_t ACours, const TypeDomaine& ADomaine) {
        TypeCours e;
        B->XiCours()->LireArticle(ACours, e);
        const uint32_t places = Info.PlacesParSemaine, parJour = Info.PlacesParJour;
        const TypeDomainesFrequences& frequences = B->ParametresAnnee()->DomainesFrequences();
        std::vector<uint64_t> impossibles(places, 0);
        for (uint32_t s = 0; s < places; ++s)
            if (s % parJour + e.Duree > parJour) impossibles[s] = ADomaine.Semaines();

        std::map<TRessource, TypeDomaine> liens;
        for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();)
            if (p.Article().NumeroCours == ACours)
                liens[{p.Article().GenreRessource, p.Article().NumeroRessource}].AjouterDomaine(
                    p.Article().DomaineRelation);
        for (const auto& [ressource, semainesE] : liens) {
            if (ressource.first == Groupe) continue;
            const TypeDomaine d = ADomaine * e.DomainePotentiel * semainesE;
            if (d.EstVide()) continue;
            // The resource itself, then the room groups above a room.
            std::vector<uint32_t> comptees{ressource.second};
            if (ressource.first == Salle)
                for (uint32_t g = GroupeDe(ressource.second); g != 0; g = GroupeDe(g)) comptees.push_back(g);
            const std::set<TRessource> liees = Liees(ressource.first, ressource.second);
            // Per place and week, how many cousin links occupy it.
            std::vector<std::array<int32_t, 53>> occupation(places, std::array<int32_t, 53>{});
            for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();) {
                const TypeRelationCoursRessource& l = p.Article();
                TypeCours c;
                if (l.NumeroCours == ACours || !liees.contains({l.GenreRessource, l.NumeroRessource}) ||
                    !B->XiCours()->TryLireArticle(l.NumeroCours, c))
                    continue;
                if (c.StatutCours != EnseignementNormal || c.Parente == CoursPere || (c.Etat != Pose && c.Etat != Impose))
                    continue;
                const uint32_t pc = B->XiCours()->PlaceEffective(c);
                if (pc >= places || c.Duree == 0) continue;
                const TypeDomaine semaines =
                    d * c.DomaineCours * l.DomaineRelation * frequences[GenrePeriodeEnFrequencePlace(c.Periode)];
                for (uint32_t x = pc; x <= std::min(pc + c.Duree - 1, places - 1); ++x)
                    for (uint32_t w = 1; w <= 52; ++w)
                        if (semaines.Contient(w)) ++occupation[x][w];
            }
            for (size_t i = 0; i < comptees.size(); ++i) {
                const int32_t k = Occurrences(ressource.first, comptees[i]);
                int32_t libres = 1;
                if (k > 1) {
                    const bool salle = ressource.first == Salle;
                    const int32_t n = B->RequetesCoursDeRessource()->NombreMaxCoursParSemaine(
                        salle ? Salle : Professeur, comptees[i], ACours, d,
                        salle && B->XiSalle()->EstMultiOccurrence(comptees[i]));
                    if (n > k) {
                        for (uint64_t& m : impossibles) m |= d.Semaines();
                        continue;
                    }
                    libres = k - n + 1;
                } else if (i > 0) {
                    continue; // a group of one occurrence above the room counts nothing
                }
                for (uint32_t s = 0; s < places; ++s)
                    for (uint32_t x = s; x < std::min(s + e.Duree, places); ++x)
                        for (uint32_t w = 1; w <= 52; ++w)
                            if (d.Contient(w) && occupation[x][w] >= libres) {
                                impossibles[s] |= uint64_t(1) << w;
                                if (libres > 1) ++FermeturesParComptage;
                            }
            }
        }
        return impossibles;
    }

    // Closures of places where several occurrences were free.
    int32_t FermeturesParComptage = 0;
};

TEST_F(NonSimultaneiteModele, ImpossiblePlacesAreThoseWhereTheCousinsTakeEveryFreeOccurrence) {
    int32_t evaluations = 0, parCousin = 0;
    for (uint32_t graine : {5u, 13u, 31u, 59u, 97u}) {
        SCOPED_TRACE(graine);
        const int32_t fermetures = FermeturesParComptage;
        TearDown();
        SetUp();
        FermeturesParComptage = fermetures;
        std::mt19937 alea(graine);
        const TEcoleAleatoire ecole = GenererEcoleEtatsVaries(*this, alea, Info.PlacesParSemaine);
        CalculerParametresEvaluation(*B);
        for (const TypeDomaine& domaine : {G_DomaineSemainesRepresentatives, CDomainePlein}) {
            for (uint32_t cours : ecole.Cours) {
                TypeCours c;
                B->XiCours()->LireArticle(cours, c);
                if (c.Parente != CoursSimple) continue;
                SCOPED_TRACE(cours);
                Evaluer(cours, domaine);
                const std::vector<uint64_t> attendu = Modele(cours, domaine);
                for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
                    const uint64_t obtenu = Grille->DomaineImpossible(s).Semaines() & domaine.Semaines();
                    ASSERT_EQ(obtenu, attendu[s]) << "place " << s;
                    if (s % Info.PlacesParJour + c.Duree <= Info.PlacesParJour && obtenu) ++parCousin;
                }
                ++evaluations;
            }
        }
    }
    EXPECT_GT(evaluations, 50);
    EXPECT_GT(parCousin, 50);
    EXPECT_GT(FermeturesParComptage, 0);
}

// ---------------------------------------------------------------------------------------------
// Counting the cousins of a room or a room group instead of walking them

// On random schools with nested room groups, as their courses are placed, moved and taken off
// (fathers too, which moves their children) and a level of such changes is rolled back: every
// course evaluated with the count leaves the grid (plain or relaxed, with or without the
// collector) as the walk of every cousin does, and the count does replace walks.
TEST_F(NonSimultaneite, CountingTheCousinsOfARoomGroupLeavesTheGridAsWalkingThem) {
    uint32_t evites = 0, comparees = 0;
    for (uint32_t graine : {7u, 19u, 43u}) {
        SCOPED_TRACE(graine);
        TearDown();
        SetUp();
        std::mt19937 alea(graine);
        const TEcoleAleatoire ecole = GenererEcoleEtatsVaries(*this, alea, Info.PlacesParSemaine);
        CalculerParametresEvaluation(*B);
        CreerJeuDeContraintesCours(G_JeuDeContraintesCours, Info, false);
        std::vector<TContrainteNonSimultaneiteGroupeDeSalles*> groupes;
        for (int32_t niveau : {3, 4})
            for (const auto& c : G_JeuDeContraintesCours->ContraintesDeNiveau(niveau))
                if (auto* g = dynamic_cast<TContrainteNonSimultaneiteGroupeDeSalles*>(c.get())) groupes.push_back(g);
        ASSERT_EQ(groupes.size(), 2u);
        auto evaluer = [&](uint32_t ACours, const TypeDomaine& ADomaine, bool ADiagnostic, bool ACompter) {
            for (auto* g : groupes) g->CompterAvantDAppliquer = ACompter;
            G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(ACours, ADomaine, meEvaluerCoursMeilleurePlace,
                                                                     ADiagnostic, {}, *Grille);
            return EtatGrilleEssai(*Grille, Info.PlacesParSemaine);
        };
        // The plain grid without and with the collector, the relaxed one (no relaxation set:
        // it forbids as the plain one) without; the weeks alternate.
        auto comparer = [&] {
            for (const int cas : {0, 1, 2}) {
                if (cas == 2)
                    Grille = std::make_unique<TValeursPlacesAssouplies>(Info, nullptr);
                else
                    Grille = std::make_unique<TValeursPlaces>(Info);
                const bool diagnostic = cas == 1;
                if (diagnostic) G_Diagnostics = std::make_unique<TDiagnostics>(B, Info.PlacesParSemaine, CDomainePlein);
                const TypeDomaine domaine = cas == 0 ? CDomainePlein : G_DomaineSemainesRepresentatives;
                for (uint32_t cours : ecole.Cours) {
                    SCOPED_TRACE(cours);
                    const TypeEtatGrilleEssai parcouru = evaluer(cours, domaine, diagnostic, false);
                    ASSERT_EQ(evaluer(cours, domaine, diagnostic, true), parcouru);
                    ++comparees;
                }
                G_Diagnostics.reset();
            }
        };
        // A course placed at a random place and state, or taken off; a child keeps its offset
        // and follows its father.
        auto deplacer = [&] {
            for (int i = 0; i < 6; ++i) {
                const uint32_t c = ecole.Cours[alea() % ecole.Cours.size()];
                ModifierCours(c, [&](TypeCours& x) {
                    if (x.Parente == CoursFils) return;
                    const TypeEtatCours etats[] = {Pose, Pose, Impose, APoser, EnEchec};
                    x.Etat = etats[alea() % std::size(etats)];
                    x.Place = alea() % Info.PlacesParSemaine;
                });
            }
        };
        ASSERT_NO_FATAL_FAILURE(comparer());
        for (int tour = 0; tour < 3; ++tour) {
            deplacer();
            ASSERT_NO_FATAL_FAILURE(comparer());
        }
        {
            TypeTransactionBaseXi transaction;
            TSetupBaseXi::DebuterTransactionTables(B, transaction);
            deplacer();
            ASSERT_NO_FATAL_FAILURE(comparer());
            TSetupBaseXi::AnnulerTransactionTables(transaction);
        }
        ASSERT_NO_FATAL_FAILURE(comparer());
        for (auto* g : groupes) evites += g->ParcoursEvites;
    }
    EXPECT_GT(comparees, 1000u);
    EXPECT_GT(evites, 100u);
}

} // namespace
