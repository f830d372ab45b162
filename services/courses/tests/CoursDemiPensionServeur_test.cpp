// The lunch-break occupation of classes while a logged-in client moves the lunch break of a
// base in service and places and unplaces courses through the real course services: what the
// occupation cache answers equals a rebuild from the links after each call.

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/classes/ServicesClasses.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "services/courses/tests/ParcoursCoursEssai.h"
#include "services/tests/MoteurBaseServieEssai.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace essai_serveur;

class CoursDemiPensionServeur : public essai_parcours::TParcoursCoursServeurEssai {
protected:
    void SetUp() override {
        TParcoursCoursServeurEssai::SetUp();
        // The course writes keep the cache of the current base only; the engine's calculation
        // caches follow the base's table changes, as the server makes them for the base it serves.
        EnService.emplace(B.Base(), B.Couple.Net.get());
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
    }
    void TearDown() override {
        EnService.reset();
        TParcoursCoursServeurEssai::TearDown();
    }
    // The places of the week at which the class is taken in some week, as the cache answers
    // and as a rebuild from the links does.
    std::unique_ptr<TRequetesCacheOccupation> Reconstruit() {
        TBaseXiBrv* b = B.Base();
        auto reconstruit = std::make_unique<TRequetesCacheOccupation>(
            b->ParametresGrille(), b->XiProfesseur(), b->XiClasse(), b->XiPartieDeClasse(), b->XiSalle(),
            b->XiCours(), b->XiRelationCoursRessource(), b->RequetesDomaines(), b->RequetesRessource());
        reconstruit->Initialiser(CDomainePlein);
        return reconstruit;
    }
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> PlacesOccupees(uint32_t AClasse,
                                                                           TypeGenreRessource AGenre = Classe) {
        TBaseXiBrv* b = B.Base();
        const std::unique_ptr<TRequetesCacheOccupation> reconstruit = Reconstruit();
        TypeGenreRessourceEtNumero r;
        r.Init(AGenre, AClasse);
        std::pair<std::vector<uint32_t>, std::vector<uint32_t>> places;
        for (uint32_t p = 0; p < b->ParametresGrille()->PlacesParSemaine(); ++p) {
            if (!b->RequetesCacheOccupation()->SemainesOccupees(p, r, CDomainePlein).EstVide())
                places.first.push_back(p);
            if (!reconstruit->SemainesOccupees(p, r, CDomainePlein).EstVide()) places.second.push_back(p);
        }
        return places;
    }
    // The lunch totals over the year, per service, week and day, as the cache gives them and as
    // a cache built afresh from the links does.
    std::pair<TypeTableauRemplissage, TypeTableauRemplissage> Totaux() {
        std::pair<TypeTableauRemplissage, TypeTableauRemplissage> t{};
        B.Base()->RequetesCacheOccupation()->CalculerRemplissage(CDomainePlein, t.first);
        Reconstruit()->CalculerRemplissage(CDomainePlein, t.second);
        return t;
    }
    // The cells where two totals differ, the first few, as text: empty when they agree.
    static std::string Ecarts(const TypeTableauRemplissage& ACache, const TypeTableauRemplissage& AFrais) {
        std::string ecarts;
        size_t nombre = 0;
        for (size_t k = 0; k < 4; ++k)
            for (size_t w = 0; w < 52; ++w)
                for (size_t d = 0; d < 7; ++d)
                    if (ACache[k][w][d] != AFrais[k][w][d] && ++nombre <= 4)
                        ecarts += "service " + std::to_string(k) + " week " + std::to_string(w + 1) + " day " +
                                  std::to_string(d) + ": " + std::to_string(ACache[k][w][d]) + " instead of " +
                                  std::to_string(AFrais[k][w][d]) + "; ";
        if (nombre > 4) ecarts += std::to_string(nombre) + " cells in all";
        return ecarts;
    }
    // The classes left a single service on the first day of week 10, per service.
    static std::array<uint32_t, 4> Lundi10(const TypeTableauRemplissage& ATotaux) {
        return {ATotaux[0][9][0], ATotaux[1][9][0], ATotaux[2][9][0], ATotaux[3][9][0]};
    }
    // The school's lunch, set before the base is served: from place 8 to 9 of the day, one
    // service on each place.
    void DemiPensionDeDeuxServices() {
        TypeDemiPension dp = B.Base()->ParametresGrille()->DemiPension();
        dp.FActivation = dp.FActivationRepartition = true;
        dp.FDebutDemiPension = 8;
        dp.FFinDemiPension = 10;
        for (uint32_t k = 0; k < 4; ++k) {
            dp.FServices[k].FDebutService = 8 + k;
            dp.FServices[k].FFinService = 9 + k;
            dp.FServices[k].FServiceActif = k < 2;
        }
        B.Base()->ParametresGrille()->ChargerDemiPension(dp);
    }
    // A one-hour course of a new teacher over the year, given to the class through the course
    // services and placed on Monday at the place, over the first service unless told.
    uint32_t CoursDuMidi(uint32_t AClasse, const String& AProf, uint32_t APlace = 8) {
        ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
        ComPtr<IServiceRessourceCoursDirect> ressources = Distant<IServiceRessourceCoursDirect>(*Auteur);
        ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
        const uint32_t profs[] = {B.NouveauProfesseur(AProf)};
        uint32_t c = 0;
        UnCommit("course", [&] {
            c = cours->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 1, B.Matiere, profs, Professeur, 0,
                                         false, 0)[0];
        });
        const uint32_t liste[] = {c};
        UnCommit("the class in it", [&] {
            const TypeDomaineHebdomadaire annee(CDomainePlein);
            EXPECT_TRUE(ressources->ModifierRessources(liste, Classe, {}, {AClasse}, annee, {}).empty());
        });
        TCardinalDynArray cousins;
        UnCommit("placed", [&] {
            EXPECT_TRUE(placement->Placer(c, APlace, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
        });
        return c;
    }
    uint32_t NouvellePartie(uint32_t AClasse, const String& ANom) {
        TypePartieDeClasse p{};
        B.Base()->XiPartieDeClasse()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.Ident = B.Base()->XiPartieDeClasse()->ProchainIdent();
        return B.Base()->XiPartieDeClasse()->CreerArticleSansControle(p);
    }
    std::optional<TMoteurBaseServieEssai> EnService;
    TClientServeurEssai* Auteur = nullptr;
};

} // namespace

// A school moves its lunch break an hour later while the timetable stands: the course that left
// the break frees the class there once it is unplaced, the one placed in the new break takes it.
TEST_F(CoursDemiPensionServeur, TheLunchBreakMovedUnderPlacedCoursesIsFollowed) {
    ComPtr<IServiceParametresGrille> grille = Distant<IServiceParametresGrille>(*Auteur);
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(*Auteur);
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
    ComPtr<IServiceRessourceCoursDirect> ressources = Distant<IServiceRessourceCoursDirect>(*Auteur);
    ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
    TBaseXiBrv* b = B.Base();
    ASSERT_EQ(b->ParametresGrille()->PlacesParJour(), 20u);

    UnCommit("lunch managed", [&] { grille->ModifierDemiPensionActivations(true, true); });
    ASSERT_EQ(b->ParametresGrille()->DemiPension().FDebutDemiPension, 8u) << "the default break";
    ASSERT_EQ(b->ParametresGrille()->DemiPension().FFinDemiPension, 10u);
    uint32_t classe = 0;
    UnCommit("class", [&] { classes->Creer(u"6A", false, classe); });
    // Two courses of one hour of the class, each with a teacher of its own.
    std::vector<uint32_t> deux;
    for (const char16_t* nom : {u"Durand", u"Martin"}) {
        const uint32_t profs[] = {B.NouveauProfesseur(nom)};
        UnCommit("course", [&] {
            deux.push_back(cours->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 2, B.Matiere, profs,
                                                    Professeur, 0, false, 0)[0]);
        });
    }
    UnCommit("the class in both", [&] {
        const TypeDomaineHebdomadaire annee(CDomainePlein);
        EXPECT_TRUE(ressources->ModifierRessources(deux, Classe, {}, {classe}, annee, {}).empty());
    });
    // The cache as the base's opening builds it.
    b->RequetesCacheOccupation()->Initialiser(CDomainePlein);

    TCardinalDynArray cousins;
    UnCommit("the first placed in the break", [&] {
        EXPECT_TRUE(placement->Placer(deux[0], 8, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    EXPECT_EQ(PlacesOccupees(classe).first, (std::vector<uint32_t>{8, 9}));

    UnCommit("lunch from 10 to 12", [&] { grille->ModifierDemiPensionDebutFin(10, 12); });
    UnCommit("the second placed in the new break", [&] {
        EXPECT_TRUE(placement->Placer(deux[1], 30, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    const uint32_t premier[] = {deux[0]};
    UnCommit("the first unplaced",
             [&] { EXPECT_TRUE(placement->Deposer(premier, CDomainePlein, CDomaineVide, {}).empty()); });
    const auto [cache, reconstruit] = PlacesOccupees(classe);
    EXPECT_EQ(reconstruit, (std::vector<uint32_t>{30, 31}));
    EXPECT_EQ(cache, reconstruit);
}

// A placed course over the first lunch service, its classes changed through the course services
// as a school does it: the class taken off (a teacher's group moved to another hour), another
// class put on, one class put in place of another, a part of a class instead of the class, the
// link's weeks cut to a half-year, a class on it deleted, the course deleted. After each call
// the totals the cache gives equal a computation afresh from the links.
TEST_F(CoursDemiPensionServeur, TheTotalsFollowTheClassesOfAPlacedCourse) {
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(*Auteur);
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
    ComPtr<IServiceRessourceCoursDirect> ressources = Distant<IServiceRessourceCoursDirect>(*Auteur);
    TBaseXiBrv* b = B.Base();

    DemiPensionDeDeuxServices();
    uint32_t classeA = 0, classeB = 0;
    UnCommit("class 6A", [&] { classes->Creer(u"6e A", false, classeA); });
    UnCommit("class 6B", [&] { classes->Creer(u"6e B d'Aubigné", false, classeB); });
    const uint32_t groupe = NouvellePartie(classeA, u"6e A groupe 1");
    const uint32_t c = CoursDuMidi(classeA, u"Lefèvre");
    const uint32_t liste[] = {c};
    const TypeDomaineHebdomadaire annee(CDomainePlein);
    {
        const auto [cache, frais] = Totaux();
        ASSERT_EQ(Lundi10(frais), (std::array<uint32_t, 4>{0, 1, 0, 0})) << "6A eats in the second service";
        ASSERT_EQ(Ecarts(cache, frais), "");
    }
    auto lien = [&](uint32_t ARessource, TypeGenreRessource AGenre) {
        for (uint32_t n : b->XiRelationCoursRessource()->NumerosRelationsDuCours(c)) {
            TypeRelationCoursRessource l;
            b->XiRelationCoursRessource()->LireArticle(n, l);
            if (l.GenreRessource == AGenre && l.NumeroRessource == ARessource) return n;
        }
        return 0u;
    };
    const struct {
        const char* Etape;
        std::function<void()> Appel;
        std::array<uint32_t, 4> Attendu;
    } etapes[] = {
        {"6A taken off",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste, Classe, {classeA}, {}, annee, {}).empty()); },
         {0, 0, 0, 0}},
        {"6B put on",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste, Classe, {}, {classeB}, annee, {}).empty()); },
         {0, 1, 0, 0}},
        {"6A in place of 6B",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste, Classe, {classeB}, {classeA}, annee, {}).empty()); },
         {0, 1, 0, 0}},
        {"a group of 6A beside 6A",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste, PartieDivision, {}, {groupe}, annee, {}).empty()); },
         {0, 1, 0, 0}},
        {"the group alone",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste, Classe, {classeA}, {}, annee, {}).empty()); },
         {0, 1, 0, 0}},
        {"the group's link cut to the second half-year",
         [&] {
             EXPECT_TRUE(ressources
                             ->SetDomaineRelationCoursRessource(lien(groupe, PartieDivision),
                                                                TypeDomaineHebdomadaire(B.Semaines(27, 52)),
                                                                PartieDivision, {}, {})
                             .Empty());
         },
         {0, 0, 0, 0}},
        {"6B put back on",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste, Classe, {}, {classeB}, annee, {}).empty()); },
         {0, 1, 0, 0}},
        {"6B deleted", [&] { classes->Supprimer(classeB); }, {0, 0, 0, 0}},
        {"the course deleted", [&] { EXPECT_TRUE(cours->Supprimer(liste, {}).empty()); }, {0, 0, 0, 0}},
    };
    for (const auto& e : etapes) {
        UnCommit(e.Etape, e.Appel);
        SCOPED_TRACE(e.Etape);
        const auto [cache, frais] = Totaux();
        EXPECT_EQ(Lundi10(frais), e.Attendu);
        EXPECT_EQ(Ecarts(cache, frais), "");
    }
}

// A lunch course as the year goes on: moved to the second service, split at the half-year and
// the second half moved back, weeks taken off the first, the first duplicated, the second
// unplaced. The totals the cache gives equal a computation afresh after each call.
TEST_F(CoursDemiPensionServeur, TheTotalsFollowALunchCourseMovedSplitAndCut) {
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(*Auteur);
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
    ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
    DemiPensionDeDeuxServices();
    uint32_t classe = 0;
    UnCommit("class", [&] { classes->Creer(u"3e Prépa-métiers", false, classe); });
    const uint32_t c = CoursDuMidi(classe, u"N'Diaye");
    {
        const auto [cache, frais] = Totaux();
        ASSERT_EQ(Lundi10(frais), (std::array<uint32_t, 4>{0, 1, 0, 0}));
        ASSERT_EQ(Ecarts(cache, frais), "");
    }
    const uint32_t liste[] = {c};
    uint32_t moitie = 0;
    TCardinalDynArray cousins;
    const struct {
        const char* Etape;
        std::function<void()> Appel;
    } etapes[] = {
        {"moved over the second service",
         [&] { EXPECT_TRUE(placement->Placer(c, 9, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty()); }},
        {"split at the half-year",
         [&] {
             EXPECT_TRUE(cours->Fractionner(c, TypeDomaineHebdomadaire(B.Semaines(27, 52)), moitie).Empty());
             EXPECT_NE(moitie, 0u);
         }},
        {"the second half back over the first service",
         [&] {
             EXPECT_TRUE(placement->Placer(moitie, 8, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
         }},
        {"weeks 1 to 4 taken off the first half",
         [&] { EXPECT_TRUE(placement->ModifierDomaine(liste, {}, B.Semaines(1, 4), 0, false, false).empty()); }},
        {"the first half duplicated",
         [&] {
             const TypeDomaineHebdomadaire annee(CDomainePlein);
             EXPECT_EQ(cours->Dupliquer(liste, 0, annee, 1, dupCreerSurModele).size(), 1u);
         }},
        {"the first half on the quarters' calendar",
         [&] { EXPECT_TRUE(cours->ModifierCalendrier(liste, B.Trimestres).empty()); }},
        {"the second half unplaced",
         [&] {
             const uint32_t seconde[] = {moitie};
             EXPECT_TRUE(placement->Deposer(seconde, CDomainePlein, CDomaineVide, {}).empty());
         }},
    };
    for (const auto& e : etapes) {
        UnCommit(e.Etape, e.Appel);
        SCOPED_TRACE(e.Etape);
        const auto [cache, frais] = Totaux();
        EXPECT_EQ(Ecarts(cache, frais), "");
    }
}

// One class put in place of another on a lunch course, refused because it already has a course
// at that hour: the refusal comes back, nothing is committed, and the totals are those of before,
// as a computation afresh gives them.
TEST_F(CoursDemiPensionServeur, AClassChangeRefusedLeavesTheTotalsAsTheyWere) {
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(*Auteur);
    ComPtr<IServiceRessourceCoursDirect> ressources = Distant<IServiceRessourceCoursDirect>(*Auteur);
    DemiPensionDeDeuxServices();
    uint32_t classeA = 0, classeB = 0;
    UnCommit("class 5A", [&] { classes->Creer(u"5e A", false, classeA); });
    UnCommit("class 5B", [&] { classes->Creer(u"5e B", false, classeB); });
    CoursDuMidi(classeA, u"Dupont-Aignan");
    const uint32_t deB[] = {CoursDuMidi(classeB, u"Ōkubo")};
    const std::array<uint32_t, 4> avant{0, 2, 0, 0};
    ASSERT_EQ(Lundi10(Totaux().second), avant);
    const size_t vues = Notifications(*Autre);
    const TypeDomaineHebdomadaire annee(CDomainePlein);
    EXPECT_FALSE(ressources->ModifierRessources(deB, Classe, {classeB}, {classeA}, annee, {}).empty())
        << "5A already has a course at that hour";
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), vues) << "nothing committed";
    const auto [cache, frais] = Totaux();
    EXPECT_EQ(Lundi10(frais), avant);
    EXPECT_EQ(Ecarts(cache, frais), "");
}
