// Every course of a small, dense school placed through the engine's entry points as a user's
// "place all" runs them: the courses left to place evaluated for urgency, the most urgent put at
// its best place, one placement after the other, a course with no open place failed with its
// reason. The finished timetable is then checked against the rules by a model written apart
// from the engine: no resource holds more courses at a place and week than its occurrences, no
// course meets a hard unavailability of its resources, every course is placed or failed with a
// reason, and a failed course has indeed no place left; and no placement took a course off.

#include "engine/evaluation/WinEvaluation.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/placement/PlacementCours.h"
#include "engine/tests/FamillesContraintesEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TRessource = std::pair<TypeGenreRessource, uint32_t>;

// A hard unavailability: the places of the week, every week.
struct TypeIndisponibilite {
    TRessource Ressource;
    uint32_t Debut, Fin;
};

class PlacerToutEcole : public FamillesContraintesEssai, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        FamillesContraintesEssai::SetUp();
        CreerCompteursVerrouillagesEssai(B);
        // Five days of six places, no lunch management, no inter-class break, no half-day the
        // establishment keeps free.
        TypeReglageModele r;
        r.Jours = 5;
        r.PlacesParJour = 6;
        r.DemiPension.FActivation = false;
        AppliquerReglage(r);
        B->ParametresGrille()->ChargerJoursLibres(TypeDemiJoursLibres{});
    }
    void TearDown() override {
        G_ValeursPlaces.reset();
        FamillesContraintesEssai::TearDown();
    }

    // The school of the seed: four classes, a teacher of two occurrences who teaches far more
    // than one occurrence can hold, three teachers of one, a room of two occurrences and two
    // rooms of one, hard unavailabilities of a teacher and a class, and 64 courses of one or two
    // places over every week, each of a class, a teacher and now and then a room.
    void Construire(uint32_t AGraine) {
        std::mt19937 alea(AGraine);
        for (int i = 0; i < 4; ++i) Classes.push_back(UneClasse());
        Double = Prof(2);
        for (int i = 0; i < 3; ++i) Simples.push_back(Prof());
        SalleDouble = UneSalle(2);
        for (int i = 0; i < 2; ++i) Salles.push_back(UneSalle());
        Occurrences[{Professeur, Double}] = 2;
        Occurrences[{Salle, SalleDouble}] = 2;
        auto indisponible = [&](TRessource ARessource, uint32_t ADebut, uint32_t AFin) {
            Dispo(GenreRessourceEnGenreArticleDispo(ARessource.first), ARessource.second, GD_IndisponibiliteDure,
                  ADebut, AFin);
            Indisponibilites.push_back({ARessource, ADebut, AFin});
        };
        indisponible({Professeur, Simples[0]}, 6 + uint32_t(alea() % 4), 6 + 4 + uint32_t(alea() % 2));
        indisponible({Classe, Classes[1]}, 18 + uint32_t(alea() % 3), 20 + uint32_t(alea() % 3));
        for (int i = 0; i < 64; ++i) {
            const uint32_t duree = 1 + uint32_t(alea() % 3 == 0);
            const uint32_t classe = Classes[size_t(i) % Classes.size()];
            const uint32_t prof = alea() % 2 ? Double : Simples[alea() % Simples.size()];
            const uint32_t c = UnCours(CoursSimple, 0, 0, duree);
            ModifierCours(c, [](TypeCours& x) { x.Etat = APoser; });
            Lien(c, Classe, classe);
            Lien(c, Professeur, prof);
            if (const uint32_t s = alea() % 3; s < 2) Lien(c, Salle, s == 0 ? SalleDouble : Salles[alea() % 2]);
            Cours.push_back(c);
        }
        CalculerParametresEvaluation(*B);
        CreerJeuDeContraintesCours(G_JeuDeContraintesCours, Info, false);
    }

    TypeCours Lire(uint32_t ACours) const {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        return c;
    }
    static bool EstPose(const TypeCours& ACours) { return ACours.Etat == Pose || ACours.Etat == Impose; }
    // Left to place: unplaced, or failed without a known reason (a placement lifts the reasons of
    // the courses of its resources, which may fit now).
    bool AReprendre(uint32_t ACours) const {
        const TypeCours c = Lire(ACours);
        return !EstPose(c) && !(c.Etat == EnEchec && c.RaisonEchec != Indetermine);
    }
    std::vector<TRessource> RessourcesDe(uint32_t ACours) const {
        std::vector<TRessource> r;
        for (uint32_t l : B->XiRelationCoursRessource()->NumerosRelationsDuCours(ACours)) {
            TypeRelationCoursRessource rel;
            B->XiRelationCoursRessource()->LireArticle(l, rel);
            r.emplace_back(rel.GenreRessource, rel.NumeroRessource);
        }
        return r;
    }
    int32_t OccurrencesDe(TRessource ARessource) const {
        const auto o = Occurrences.find(ARessource);
        return o == Occurrences.end() ? 1 : o->second;
    }

    // The "place all" loop; the placements that took a course off, as text.
    std::string PlacerTout() {
        std::ostringstream retires;
        const uint32_t places = Info.PlacesParSemaine;
        for (size_t tour = 0; tour < 8 * Cours.size(); ++tour) {
            uint32_t choisi = 0;
            TypeEvaluationUrgence meilleure;
            for (uint32_t c : Cours) {
                if (!AReprendre(c)) continue;
                TypeEvaluationUrgence e;
                EvaluerUrgenceCoursParDefaut(c, CDomainePlein, e);
                if (choisi == 0 || e.NonUrgence < meilleure.NonUrgence) {
                    choisi = c;
                    meilleure = e;
                }
            }
            if (choisi == 0) return retires.str();
            if (meilleure.MeilleurePlace >= places || meilleure.NombrePlacesPossibles == 0) {
                ModifierCours(choisi, [](TypeCours& x) {
                    x.Etat = EnEchec;
                    x.RaisonEchec = PasDePlace;
                });
                continue;
            }
            std::vector<uint32_t> avant;
            for (uint32_t c : Cours)
                if (EstPose(Lire(c))) avant.push_back(c);
            TypeResultatPlacement r;
            PlacerCours(B, choisi, meilleure.MeilleurePlace, r, {}, CDomaineVide, 0, meilleure.DomaineRetenu,
                        meilleure.MeilleureSemaine);
            EXPECT_FALSE(r.EstUnRefus()) << "course " << choisi << " at " << meilleure.MeilleurePlace;
            EXPECT_TRUE(EstPose(Lire(choisi))) << "course " << choisi;
            for (uint32_t c : avant) {
                if (EstPose(Lire(c)) || ++NombreRetires > 8) continue;
                retires << "course " << c << " taken off by course " << choisi << " at "
                        << meilleure.MeilleurePlace;
                if (std::find(r.CousinsGenants.begin(), r.CousinsGenants.end(), c) == r.CousinsGenants.end())
                    retires << ", not reported";
                retires << "; ";
            }
        }
        ADD_FAILURE() << "the loop did not end";
        return retires.str();
    }

    // Per resource, week and place, the placed courses there: the first resource beyond its
    // occurrences, or empty.
    std::string RessourceDepassee() const {
        std::map<TRessource, std::map<std::pair<uint32_t, uint32_t>, int32_t>> comptes;
        for (uint32_t c : Cours) {
            const TypeCours x = Lire(c);
            if (!EstPose(x)) continue;
            for (const TRessource& r : RessourcesDe(c))
                for (uint32_t w = 1; w <= 52; ++w) {
                    if (!x.DomaineCours.Contient(w)) continue;
                    for (uint32_t p = x.Place; p < x.Place + x.Duree; ++p) {
                        const int32_t n = ++comptes[r][{w, p}];
                        if (n > OccurrencesDe(r))
                            return "resource " + std::to_string(int(r.first)) + "/" + std::to_string(r.second) +
                                   " holds " + std::to_string(n) + " courses at place " + std::to_string(p) +
                                   ", week " + std::to_string(w);
                    }
                }
        }
        return {};
    }
    bool Indisponible(const std::vector<TRessource>& ARessources, uint32_t APlace, uint32_t ADuree) const {
        for (const TypeIndisponibilite& i : Indisponibilites)
            for (const TRessource& r : ARessources)
                if (r == i.Ressource && APlace <= i.Fin && i.Debut < APlace + ADuree) return true;
        return false;
    }
    // A start place within the day where the course finds, every week, each of its resources
    // with an occurrence free and available; PlacesParSemaine when none.
    uint32_t PlaceLibre(uint32_t ACours) const {
        const TypeCours x = Lire(ACours);
        const std::vector<TRessource> ressources = RessourcesDe(ACours);
        for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
            if (s % Info.PlacesParJour + x.Duree > Info.PlacesParJour || Indisponible(ressources, s, x.Duree))
                continue;
            bool libre = true;
            for (const TRessource& r : ressources)
                for (uint32_t p = s; p < s + x.Duree && libre; ++p) {
                    int32_t n = 0;
                    for (uint32_t autre : Cours) {
                        const TypeCours y = Lire(autre);
                        const std::vector<TRessource> lui = RessourcesDe(autre);
                        if (EstPose(y) && y.Place <= p && p < y.Place + y.Duree &&
                            std::find(lui.begin(), lui.end(), r) != lui.end())
                            ++n;
                    }
                    libre = n < OccurrencesDe(r);
                }
            if (libre) return s;
        }
        return Info.PlacesParSemaine;
    }

    std::vector<uint32_t> Classes, Simples, Salles, Cours;
    uint32_t Double = 0, SalleDouble = 0;
    std::map<TRessource, int32_t> Occurrences;
    std::vector<TypeIndisponibilite> Indisponibilites;
    size_t NombreRetires = 0; // the first ones told
    TServicesPlacementEssai Services;
};

} // namespace

TEST_P(PlacerToutEcole, EveryCourseHeldWithinItsResourcesOccurrencesOrFailedWithItsReason) {
    Construire(GetParam());
    EXPECT_EQ(PlacerTout(), "") << "no course is in the way of a course put at an open place";

    EXPECT_EQ(RessourceDepassee(), "");
    int32_t poses = 0, doubles = 0;
    for (uint32_t c : Cours) {
        const TypeCours x = Lire(c);
        SCOPED_TRACE(testing::Message() << "course " << c);
        if (EstPose(x)) {
            ++poses;
            EXPECT_FALSE(Indisponible(RessourcesDe(c), x.Place, x.Duree)) << "at " << x.Place;
            EXPECT_EQ(x.DomaineCours * CMasqueDomaine, B->ParametresAnnee()->DomainesFrequences()[H] * CMasqueDomaine);
            continue;
        }
        EXPECT_EQ(x.Etat, EnEchec);
        EXPECT_NE(x.RaisonEchec, Indetermine);
        EXPECT_EQ(PlaceLibre(c), Info.PlacesParSemaine) << "a failed course that has a place";
    }
    // The teacher of two occurrences does teach two courses at once somewhere.
    for (uint32_t p = 0; p < Info.PlacesParSemaine; ++p) {
        int32_t n = 0;
        for (uint32_t c : Cours) {
            const TypeCours x = Lire(c);
            const std::vector<TRessource> r = RessourcesDe(c);
            if (EstPose(x) && x.Place <= p && p < x.Place + x.Duree &&
                std::find(r.begin(), r.end(), TRessource{Professeur, Double}) != r.end())
                ++n;
        }
        doubles += n == 2;
    }
    EXPECT_GT(doubles, 0);
    EXPECT_GT(poses, 40);
}

INSTANTIATE_TEST_SUITE_P(Graines, PlacerToutEcole, ::testing::Range(1u, 6u));
