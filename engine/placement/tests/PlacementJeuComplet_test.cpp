// Seeded small schools placed course by course at their best place under the full ordinary
// constraint set: the finished timetable is checked against the plain rule of each hard family
// the school switches on, and a second run of the same seed on a fresh base gives the same
// timetable.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Site.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/placement/PlacementCours.h"
#include "engine/tests/FamillesContraintesEssai.h"
#include "engine/tests/MatieresEssai.h"
#include "engine/tests/ModelesFamillesEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "queries/occupation/RequetesCacheOccupation.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A subject rule of a class between two of its subjects.
struct TypeRegleModele {
    uint32_t Classe = 0, M1 = 0, M2 = 0;
    TypeIncompatibiliteMatiereClasse Genre = MemeDemiJournee;
};

// What a placed course is in the timetable: state, place, week kind and weeks.
using TypeHoraire = std::vector<std::tuple<int32_t, uint32_t, int32_t, uint64_t>>;

class PlacementJeuComplet : public FamillesContraintesEssai, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        FamillesContraintesEssai::SetUp();
        CreerCompteursVerrouillagesEssai(B);
    }
    void TearDown() override {
        G_ValeursPlaces.reset();
        FamillesContraintesEssai::TearDown();
    }

    // Draws the school of the seed, places every course in turn and answers the timetable.
    TypeHoraire Executer(uint32_t AGraine) {
        std::mt19937 alea(AGraine);
        Limites.clear();
        Regles.clear();
        Cours.clear();
        Garanties.clear();
        JoursRepas.clear();
        Travaillees.clear();
        Ecourtes.clear();
        Ordres.clear();
        ParJours.clear();
        // A third of the schools manage lunch: their lunch services are checked too, and the
        // half-day rules read the halves where they lie whatever the service a resource eats at.
        DemiPension = AGraine % 3 == 0;
        ReglerGrilleAleatoire(alea, DemiPension);
        if (DemiPension) B->RequetesCacheOccupation()->Initialiser(CDomainePlein);

        // The establishment's free half-days and the days the calculator ignores, which the
        // teachers' guaranteed free days and half-days count with.
        TypePlagesGarantiesModele plages;
        for (uint32_t j = 0; j < Reglage.Jours; ++j) {
            plages.Libres[Matin][j] = alea() % 6 == 0;
            plages.Libres[ApresMidi][j] = alea() % 4 == 0;
        }
        B->ParametresGrille()->ChargerJoursLibres(plages.Libres);
        Libres = plages.Libres;
        if (alea() % 3 == 0) plages.Ignores.Include(TypeJourSemaine(alea() % Reglage.Jours));
        B->ParametresCalculateur()->SetJourneesAIgnorer(plages.Ignores);

        std::vector<TRessourceModele> classes, profs;
        for (uint32_t i = 0; i < 2; ++i) classes.push_back({Classe, UneClasse()});
        for (uint32_t i = 0; i < 3; ++i) profs.push_back({Professeur, Prof()});
        // The worked half-days and shortened days of each resource come from a stream of their
        // own, so that the rest of the school is drawn as without them.
        std::mt19937 aleaSemaine(AGraine * 7919u + 1);
        for (const TRessourceModele& res : classes) TirerReglesSemaine(aleaSemaine, res);
        for (const TRessourceModele& res : profs) TirerReglesSemaine(aleaSemaine, res);
        // Limits now and then, low enough to bite on a class of a dozen places; lunch on most days.
        auto limite = [&](uint32_t AMax) { return alea() % 3 == 0 ? 0u : 2 + uint32_t(alea()) % AMax; };
        for (const TRessourceModele& res : classes) {
            const TypeLimitesHeuresModele l{limite(3), limite(3), limite(5), false};
            const uint32_t repas = JoursDeRepas(alea);
            ContraintesClasse(res.second, [&](TypeContraintesClasse& c) {
                c.MaxHeuresMatin = l.Matin;
                c.MaxHeuresApresMidi = l.Soir;
                c.MaxHeuresParJour = l.Journee;
                c.JoursConcernesDemiPension = EnJours(repas);
                EcrireReglesSemaine(res, c);
            });
            Limites[res] = l;
            JoursRepas[res] = repas;
        }
        for (const TRessourceModele& res : profs) {
            const TypeLimitesHeuresModele l{limite(3), limite(3), limite(5), false};
            const uint32_t repas = JoursDeRepas(alea);
            TypePlagesGarantiesModele g = plages;
            g.Jours = uint32_t(alea()) % 3;
            g.DemiJours = uint32_t(alea()) % 4;
            ContraintesProf(res.second, [&](TypeContraintesProfesseur& c) {
                c.MaxHeuresMatin = l.Matin;
                c.MaxHeuresApresMidi = l.Soir;
                c.MaxHeuresParJour = l.Journee;
                c.JoursConcernesDemiPension = EnJours(repas);
                c.JoursLibresGarantis = g.Jours;
                c.DemiJoursLibresGarantis = g.DemiJours;
                EcrireReglesSemaine(res, c);
            });
            Limites[res] = l;
            JoursRepas[res] = repas;
            Garanties[res] = g;
        }
        // Half of the schools teach on three sites: pauses or any time, the most changes a day,
        // travels between most pairs of sites.
        Sites = {};
        std::vector<uint32_t> sites;
        AvecSites = alea() % 2 == 0;
        if (AvecSites) {
            TParametresSite& parametres = *B->ParametresSite();
            Sites.Pauses = alea() % 2 == 0;
            parametres.SetGenreActivation(Sites.Pauses ? SurPauses : ToutMoment);
            for (uint32_t k = 1; k <= 3; ++k) {
                const bool active = alea() % 2 == 0;
                const uint32_t position = 1 + uint32_t(alea()) % (Reglage.PlacesParJour - 1);
                parametres.SetActivationPause(k, active);
                parametres.SetPositionPause(k, position);
                if (active) Sites.Positions.push_back(position);
            }
            Sites.Maximum = uint32_t(alea()) % 4;
            parametres.SetMaxChangementsProfs(Sites.Maximum);
            parametres.SetMaxChangementsEleves(Sites.Maximum);
            sites = {UnSite(), UnSite(), UnSite()};
            for (uint32_t a : sites)
                for (uint32_t b : sites) {
                    if (a == b || alea() % 5 == 0) continue;
                    Sites.Trajets[{a, b}] = uint32_t(alea()) % 3;
                    Trajet(a, b, Sites.Trajets[{a, b}]);
                }
        }

        const std::vector<uint32_t> matieres{UneMatiere(), UneMatiere(), UneMatiere()};
        // One rule per class between the first two subjects (same half-day, same day or two days
        // apart), stored in both directions as the subject-rule service keeps a rule whose order
        // does not matter.
        for (const TRessourceModele& k : classes) {
            const TypeIncompatibiliteMatiereClasse genres[] = {MemeDemiJournee, MemeJournee, DeuxJours};
            const TypeRegleModele r{k.second, matieres[0], matieres[1], genres[alea() % std::size(genres)]};
            for (const auto& [m1, m2] : {std::pair{r.M1, r.M2}, std::pair{r.M2, r.M1}})
                Inserer(B->XiContrainteMatiereClasse(), LigneRegleMatieres(*B, k.second, m1, m2, r.Genre));
            Regles.push_back(r);
            // A third of the classes order the third subject before the first in the week, a third
            // keep them in half-days (or days) next to each other.
            if (const uint32_t genre = uint32_t(aleaSemaine()) % 3; genre > 0) {
                const TypeRegleModele o{k.second, matieres[2], matieres[0], genre == 1 ? OrdreHebdo : SuccessionImposee};
                const TypeGenreSuccessionImposee gsi = aleaSemaine() % 3 == 0 ? gsiJplus1 : gsiDemiJournee;
                Inserer(B->XiContrainteMatiereClasse(),
                        LigneRegleMatieres(*B, k.second, o.M1, o.M2, o.Genre, 0,
                                           o.Genre == SuccessionImposee ? gsi : gsiAucune));
                Ordres.push_back(o);
                ParJours.push_back(gsi == gsiJplus1);
            }
            // Now and then the third subject may not follow the second within a sequence.
            if (alea() % 2) {
                const TypeRegleModele suite{k.second, matieres[1], matieres[2], SuccessionInterdite};
                Inserer(B->XiContrainteMatiereClasse(),
                        LigneRegleMatieres(*B, k.second, suite.M1, suite.M2, SuccessionInterdite));
                Regles.push_back(suite);
            }
        }

        // Courses to place over the whole year, every week or a fortnight to choose.
        for (uint32_t i = 0, n = 10 + uint32_t(alea()) % 6; i < n; ++i) {
            const uint32_t duree = 1 + uint32_t(alea()) % 3;
            const TRessourceModele k = classes[alea() % classes.size()], p = profs[alea() % profs.size()];
            const uint32_t c = CoursAEvaluer(duree, {k, p}, matieres[alea() % matieres.size()]);
            const bool quinzaine = alea() % 4 == 0, recreations = alea() % 2;
            const uint32_t site = sites.empty() ? 0 : sites[alea() % sites.size()];
            ModifierCours(c, [&](TypeCours& x) {
                if (quinzaine) x.Periode = SemaineQ;
                x.AvecInterClasse = recreations;
                x.NumeroSite = site;
            });
            Cours.push_back(c);
        }

        CreerJeuDeContraintesCours(G_JeuDeContraintesCours, Info, false);
        const uint32_t places = Info.PlacesParSemaine;
        for (uint32_t c : Cours) {
            TypeEvaluationUrgence e;
            EvaluerUrgenceCoursParDefaut(c, CDomainePlein, e);
            // A place open only by relaxing a constraint is no place for this check.
            if (e.MeilleurePlace >= places || e.NombrePlacesPossibles == 0) continue;
            TypeResultatPlacement r;
            PlacerCours(B, c, e.MeilleurePlace, r, {}, CDomaineVide, 0, e.DomaineRetenu, e.MeilleureSemaine);
            EXPECT_FALSE(r.EstUnRefus()) << "course " << c << " at " << e.MeilleurePlace;
        }

        TypeHoraire h;
        for (uint32_t c : Cours) {
            const TypeCours x = Lire(c);
            h.emplace_back(int32_t(x.Etat), x.Place, int32_t(x.Periode), x.DomaineCours.Bits());
        }
        return h;
    }

    // Now and then limits of worked mornings and afternoons (by half-days, more rarely) and
    // guaranteed shortened days.
    void TirerReglesSemaine(std::mt19937& AAlea, TRessourceModele ARessource) {
        TypeDemiJourneesTravailleesModele t;
        if (AAlea() % 3 == 0) {
            t.Matins = 2 + uint32_t(AAlea()) % 3;
            t.Soirs = 2 + uint32_t(AAlea()) % 3;
        }
        t.ParDemiJournee = AAlea() % 6 == 0;
        TypeJoursEcourtesModele e;
        if (AAlea() % 3 == 0) {
            e.JoursTot = 2 + uint32_t(AAlea()) % 3;
            e.Tot = 1 + uint32_t(AAlea()) % 2;
        }
        if (AAlea() % 3 == 0) {
            e.JoursTard = 2 + uint32_t(AAlea()) % 3;
            e.Tard = 1 + uint32_t(AAlea()) % 2;
        }
        Travaillees[ARessource] = t;
        Ecourtes[ARessource] = e;
    }
    template <class C>
    void EcrireReglesSemaine(TRessourceModele ARessource, C& AContraintes) const {
        const TypeDemiJourneesTravailleesModele& t = Travaillees.at(ARessource);
        const TypeJoursEcourtesModele& e = Ecourtes.at(ARessource);
        AContraintes.MaxMatinsTravailles = t.Matins;
        AContraintes.MaxApresMidisTravailles = t.Soirs;
        AContraintes.TravailEnDemiJournee = t.ParDemiJournee;
        AContraintes.JoursEcourtesAuPlusTotGarantis = e.JoursTot;
        AContraintes.NombreHeuresEcourteesAuPlusTot = e.Tot;
        AContraintes.JoursEcourtesAuPlusTardGarantis = e.JoursTard;
        AContraintes.NombreHeuresEcourteesAuPlusTard = e.Tard;
    }

    // The weekdays a resource eats on, a bit each, and as the record holds them.
    uint32_t JoursDeRepas(std::mt19937& AAlea) const {
        uint32_t r = 0;
        for (uint32_t j = 0; j < Reglage.Jours; ++j)
            if (AAlea() % 4) r |= 1u << j;
        return r;
    }
    static TypeJoursSemaine EnJours(uint32_t AJours) {
        TypeJoursSemaine r;
        for (uint32_t j = 0; j < 7; ++j)
            if (AJours & (1u << j)) r.Include(TypeJourSemaine(j));
        return r;
    }

    TypeCours Lire(uint32_t ACours) const {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        return c;
    }
    bool EstPose(const TypeCours& ACours) const { return ACours.Etat == Pose || ACours.Etat == Impose; }
    // The placed course as a model cousin: the weeks it takes are those of its weeks that its
    // week kind holds.
    TypeCousinModele EnCousin(uint32_t ACours) const {
        const TypeCours x = Lire(ACours);
        const TypeFrequencePlace f = GenrePeriodeEnFrequencePlace(x.Periode);
        TypeCousinModele c;
        c.Cours = ACours;
        c.Place = x.Place;
        c.Duree = x.Duree;
        c.Periode = x.Periode;
        c.Matiere = x.NumeroMatiere;
        c.Site = x.NumeroSite;
        c.Semaines = x.DomaineCours *
                     (f == H ? CDomainePlein : B->ParametresAnnee()->DomainesFrequences()[f]) *
                     CMasqueDomaine;
        return c;
    }
    bool Lie(uint32_t ACours, TRessourceModele ARessource) const {
        for (uint32_t l : B->XiRelationCoursRessource()->NumerosRelationsDuCours(ACours)) {
            TypeRelationCoursRessource rel;
            B->XiRelationCoursRessource()->LireArticle(l, rel);
            if (rel.GenreRessource == ARessource.first && rel.NumeroRessource == ARessource.second)
                return true;
        }
        return false;
    }

    // Every placed course against the others of each of its resources, week by week: the first
    // broken rule, or empty.
    std::string Infraction() const {
        std::map<TRessourceModele, std::vector<TypeCousinModele>> parRessource;
        for (uint32_t c : Cours) {
            if (!EstPose(Lire(c))) continue;
            for (const auto& [res, l] : Limites)
                if (Lie(c, res)) parRessource[res].push_back(EnCousin(c));
        }
        // On lunch-managed grids the half-days are read where they surely lie.
        const TypeReglageModele demis = DemiPension ? DemiJourneesSuresModele(Reglage) : Reglage;
        for (const auto& [res, cousins] : parRessource) {
            const TypeLimitesHeuresModele& l = Limites.at(res);
            if (std::string s = InfractionSemaine(res, cousins); !s.empty()) return s;
            for (const TypeCousinModele& c : cousins) {
                std::vector<TypeCousinModele> autres;
                for (const TypeCousinModele& a : cousins)
                    if (a.Cours != c.Cours) autres.push_back(a);
                const bool avecRecreations = Lire(c.Cours).AvecInterClasse;
                std::ostringstream o;
                o << "course " << c.Cours << " at " << c.Place << " (" << c.Duree << ") of resource "
                  << int(res.first) << "/" << res.second << ": ";
                if (avecRecreations && CoupeInterClasseModele(Reglage, c.Place, c.Duree))
                    return o.str() + "break";
                for (uint32_t w = 1; w <= 52; ++w) {
                    if (!c.Semaines.Contient(w)) continue;
                    for (const TypeRegleModele& r : Regles) {
                        if (res != TRessourceModele{Classe, r.Classe}) continue;
                        const uint32_t autre = c.Matiere == r.M1 ? r.M2 : c.Matiere == r.M2 ? r.M1 : 0;
                        if (!autre) continue;
                        bool incompatibles = false;
                        if (r.Genre == DeuxJours)
                            incompatibles = DeuxJoursModele(Reglage, cousins, autre, c.Place, c.Duree, w);
                        else if (r.Genre == SuccessionInterdite)
                            incompatibles = SuccessionInterditeModele(Reglage, cousins, autre,
                                                                      c.Matiere == r.M2, c.Place, c.Duree, w);
                        else
                            incompatibles =
                                MatiereIncompatibleModele(demis, cousins, autre, r.Genre == MemeDemiJournee,
                                                          r.Genre == MemeJournee, c.Place, c.Duree, w);
                        if (incompatibles) return o.str() + "subject rule, week " + std::to_string(w);
                    }
                    if (AvecSites && SiteInterditModele(Reglage, Sites, autres, c.Site, c.Place, c.Duree, w))
                        return o.str() + "sites, week " + std::to_string(w);
                    if (DemiPension) {
                        if (PrendDernierServiceModele(Reglage, JoursRepas.at(res), cousins, c.Place, c.Duree,
                                                      w))
                            return o.str() + "no lunch service left, week " + std::to_string(w);
                    }
                    if (DepasseLimitesHeuresModele(demis, l, cousins, c.Place, c.Duree, w))
                        return o.str() + "most places, week " + std::to_string(w);
                }
            }
        }
        return {};
    }

    // The rules of a whole week of a resource, against its placed courses.
    std::string InfractionSemaine(TRessourceModele ARessource,
                                  const std::vector<TypeCousinModele>& ACousins) const {
        const TypeOccupationsModele occupations = OccupationsModele(Reglage, ACousins),
                                    aucune = OccupationsModele(Reglage, {});
        const auto garanties = Garanties.find(ARessource);
        for (uint32_t w = 1; w <= 52; ++w) {
            const std::string o = "resource " + std::to_string(int(ARessource.first)) + "/" +
                                  std::to_string(ARessource.second) + ", week " + std::to_string(w) + ": ";
            // A guarantee the empty week meets, the finished week meets too.
            if (garanties != Garanties.end() && GarantieTenueModele(Reglage, garanties->second, aucune, w) &&
                !GarantieTenueModele(Reglage, garanties->second, occupations, w))
                return o + "guaranteed free days or half-days";
            if (DemiJourneesTravailleesDepasseesModele(Reglage, Travaillees.at(ARessource), occupations, w))
                return o + "worked half-days";
            if (JoursEcourtesDepassesModele(Reglage, Ecourtes.at(ARessource), ACousins, w))
                return o + "shortened days";
            for (size_t i = 0; i < Ordres.size(); ++i) {
                const TypeRegleModele& r = Ordres[i];
                if (ARessource != TRessourceModele{Classe, r.Classe}) continue;
                if (r.Genre == OrdreHebdo && OrdreHebdoRompuModele(ACousins, r.M1, r.M2, w)) return o + "weekly order";
                if (r.Genre == SuccessionImposee &&
                    SuccessionImposeeRompueModele(Reglage, Libres, ACousins, r.M1, r.M2, ParJours[i], w))
                    return o + "imposed succession";
            }
        }
        return {};
    }

    std::map<TRessourceModele, TypeLimitesHeuresModele> Limites;
    std::map<TRessourceModele, TypeDemiJourneesTravailleesModele> Travaillees;
    std::map<TRessourceModele, TypeJoursEcourtesModele> Ecourtes;
    std::vector<TypeRegleModele> Ordres;
    std::vector<bool> ParJours; // of each rule of Ordres: an imposed succession by days
    TypeDemiJoursLibres Libres{};
    std::map<TRessourceModele, TypePlagesGarantiesModele> Garanties;
    std::map<TRessourceModele, uint32_t> JoursRepas;
    bool DemiPension = false;
    bool AvecSites = false;
    TypeSitesModele Sites;
    std::vector<TypeRegleModele> Regles;
    std::vector<uint32_t> Cours;
    TServicesPlacementEssai Services;
};

} // namespace

TEST_P(PlacementJeuComplet, TimetablesKeepTheHardRulesAndASeedGivesOneTimetable) {
    const TypeHoraire premier = Executer(GetParam());
    SCOPED_TRACE(TexteReglage());
    EXPECT_EQ(Infraction(), "");
    int32_t poses = 0;
    for (const auto& h : premier) poses += std::get<0>(h) == int32_t(Pose);
    EXPECT_GT(poses, 3);

    // The same seed on a fresh base.
    TearDown();
    SetUp();
    EXPECT_EQ(Executer(GetParam()), premier);
}

INSTANTIATE_TEST_SUITE_P(Graines, PlacementJeuComplet, ::testing::Range(1u, 31u));
