// The engine's occupation table (the summed duration of each resource's courses, the places of
// a class's placed courses week by week) while a logged-in client creates, places, resizes,
// locks and deletes courses and puts teachers, classes and rooms on and off them through the
// real services: after each call what the table answers for a resource, and the statistics of
// its timetable the engine keeps, equal a count afresh from the courses.

#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/classes/ServicesClasses.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/statistics/MoteurStatistiques.h"
#include "services/courses/tests/ParcoursCoursEssai.h"
#include "services/tests/MoteurBaseServieEssai.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace essai_serveur;

class OccupationsRessourcesServeur : public essai_parcours::TParcoursCoursServeurEssai {
protected:
    void SetUp() override {
        TParcoursCoursServeurEssai::SetUp();
        EnService.emplace(B.Base(), B.Couple.Net.get());
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
    }
    void TearDown() override {
        LibererMoteurStatistiques();
        EnService.reset();
        TParcoursCoursServeurEssai::TearDown();
    }
    // The resource's row as the table answers it, then as a recount gives it, as text: the
    // duration, then the weeks holding placed places with their counts.
    static std::string Ligne(const TypeOccupationRessource& ALigne) {
        std::string texte = std::to_string(ALigne.Occupation.FValeur);
        for (uint32_t w = 0; w < 52; ++w)
            if (ALigne.DureePlacee[w] != 0)
                texte += " w" + std::to_string(w + 1) + ":" + std::to_string(ALigne.DureePlacee[w]);
        return texte;
    }
    std::pair<std::string, std::string> Occupation(TypeGenreRessource AGenre, uint32_t ANumero) {
        OccupationDeRessource(AGenre, ANumero);
        const std::string table = Ligne(*TableOccupations()->Lire(AGenre, ANumero));
        MettreAJourRessource(AGenre, ANumero);
        return {table, Ligne(*TableOccupations()->Lire(AGenre, ANumero))};
    }
    // The resource's statistics as the engine's cache answers them, then as computed afresh, as
    // text: gaps, isolated courses, free half-days and days, imbalance.
    static std::string Texte(const TypeStatistique& AStats) {
        return "gaps " + std::to_string(AStats.FTrousGlobal) + " isolated " + std::to_string(AStats.CoursIsoles) +
               " free half-days " + std::to_string(AStats.DJLibres) + " free days " +
               std::to_string(AStats.JoursLibres) + " imbalance " + std::to_string(AStats.DesequilibreQuinzaine);
    }
    std::pair<std::string, std::string> Statistiques(TypeGenreRessource AGenre, uint32_t ANumero) {
        TMoteurStatistiques* moteur = GetMoteurStatistiques();
        TypeStatistique frais;
        moteur->CalculerStatsRessource(AGenre, ANumero, frais);
        return {Texte(moteur->GetStatsRessource(AGenre, ANumero)), Texte(frais)};
    }
    std::optional<TMoteurBaseServieEssai> EnService;
    TClientServeurEssai* Auteur = nullptr;
};

// A teacher's course from creation to deletion, as a school builds its timetable: each call
// changes what the teacher, a second teacher or the class is counted, and the counts were read
// (so kept in the table) before it.
TEST_F(OccupationsRessourcesServeur, TheCountsFollowEveryChangeOfACourse) {
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(*Auteur);
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
    ComPtr<IServiceRessourceCoursDirect> ressources = Distant<IServiceRessourceCoursDirect>(*Auteur);
    ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
    uint32_t classe = 0;
    UnCommit("class", [&] { classes->Creer(u"5e B", false, classe); });
    const uint32_t prof = B.Prof;
    const uint32_t second = B.NouveauProfesseur(u"Nguyễn");
    const uint32_t salle = B.NouvelleSalle(u"Salle 12 (Labo)", B.Base()->XiSalle()->ProchainIdent());
    const TypeDomaineHebdomadaire annee(CDomainePlein);
    const uint32_t profs[] = {prof};
    uint32_t c = 0;
    auto liste = [&] { return std::vector<uint32_t>{c}; };
    TCardinalDynArray cousins;
    // The teacher's and the class's first course of Monday, placed before the one followed.
    uint32_t premier = 0;
    UnCommit("a first course", [&] {
        premier = cours->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 2, B.Matiere, profs, Professeur, 0,
                                           false, 0)[0];
    });
    const uint32_t lPremier[] = {premier};
    UnCommit("the class on it",
             [&] { EXPECT_TRUE(ressources->ModifierRessources(lPremier, Classe, {}, {classe}, annee, {}).empty()); });
    UnCommit("placed first on Monday", [&] {
        EXPECT_TRUE(placement->Placer(premier, 0, SemaineAB, 2, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    const struct {
        const char* Etape;
        std::function<void()> Appel;
    } etapes[] = {
        {"a course created",
         [&] {
             c = cours->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 2, B.Matiere, profs, Professeur, 0,
                                          false, 0)[0];
         }},
        {"the class put on",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste(), Classe, {}, {classe}, annee, {}).empty()); }},
        {"placed",
         [&] { EXPECT_TRUE(placement->Placer(c, 2, SemaineAB, 2, CDomainePlein, CDomaineVide, {}, cousins).Empty()); }},
        {"moved and made longer",
         [&] { EXPECT_TRUE(placement->Placer(c, 4, SemaineAB, 4, CDomainePlein, CDomaineVide, {}, cousins).Empty()); }},
        {"locked", [&] { EXPECT_TRUE(cours->ModifierVerrou(liste(), VerrouilleMemePlace).empty()); }},
        {"unlocked", [&] { EXPECT_TRUE(cours->ModifierVerrou(liste(), NonVerrouille).empty()); }},
        {"a second teacher in place of the first",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste(), Professeur, {prof}, {second}, annee, {}).empty()); }},
        {"the first teacher put back beside him",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste(), Professeur, {}, {prof}, annee, {}).empty()); }},
        {"a room put on",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste(), Salle, {}, {salle}, annee, {}).empty()); }},
        {"the room taken off",
         [&] { EXPECT_TRUE(ressources->ModifierRessources(liste(), Salle, {salle}, {}, annee, {}).empty()); }},
        {"unplaced",
         [&] { EXPECT_TRUE(placement->Deposer(liste(), CDomainePlein, CDomaineVide, {}).empty()); }},
        {"the course deleted", [&] { EXPECT_TRUE(cours->Supprimer(liste(), {}).empty()); }},
    };
    for (const auto& e : etapes) {
        // Counted before the call, so the rows are up to date and unmarked.
        Occupation(Professeur, prof);
        Occupation(Professeur, second);
        Occupation(Classe, classe);
        Occupation(Salle, salle);
        for (uint32_t p : {prof, second}) GetMoteurStatistiques()->GetStatsRessource(Professeur, p);
        GetMoteurStatistiques()->GetStatsRessource(Classe, classe);
        UnCommit(e.Etape, e.Appel);
        SCOPED_TRACE(e.Etape);
        const auto [p, pFrais] = Occupation(Professeur, prof);
        EXPECT_EQ(p, pFrais) << "teacher";
        const auto [s, sFrais] = Occupation(Professeur, second);
        EXPECT_EQ(s, sFrais) << "second teacher";
        const auto [k, kFrais] = Occupation(Classe, classe);
        EXPECT_EQ(k, kFrais) << "class";
        const auto [r, rFrais] = Occupation(Salle, salle);
        EXPECT_EQ(r, rFrais) << "room";
        const auto [sp, spFrais] = Statistiques(Professeur, prof);
        EXPECT_EQ(sp, spFrais) << "teacher's statistics";
        const auto [ss, ssFrais] = Statistiques(Professeur, second);
        EXPECT_EQ(ss, ssFrais) << "second teacher's statistics";
        const auto [sk, skFrais] = Statistiques(Classe, classe);
        EXPECT_EQ(sk, skFrais) << "class's statistics";
    }
}

} // namespace

namespace {

// A class's timetable holds the courses of its parts: a part deleted with its courses' links
// through the class services leaves the class's statistics as a computation afresh gives them.
TEST_F(OccupationsRessourcesServeur, APartDeletedLeavesItsClasssStatisticsRight) {
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(*Auteur);
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
    ComPtr<IServiceRessourceCoursDirect> ressources = Distant<IServiceRessourceCoursDirect>(*Auteur);
    ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
    uint32_t classe = 0;
    UnCommit("class", [&] { classes->Creer(u"4e C", false, classe); });
    TypePartieDeClasse partie{};
    B.Base()->XiPartieDeClasse()->RemplirArticleDefaut(partie);
    partie.Nom = u"4e C groupe 2";
    partie.NumeroClasse = classe;
    partie.Ident = B.Base()->XiPartieDeClasse()->ProchainIdent();
    const uint32_t groupe = B.Base()->XiPartieDeClasse()->CreerArticleSansControle(partie);
    const uint32_t profs[] = {B.Prof};
    const TypeDomaineHebdomadaire annee(CDomainePlein);
    TCardinalDynArray cousins;
    // The class at the first place of Monday, its group two places later: a gap between.
    uint32_t c[2] = {};
    for (uint32_t i = 0; i < 2; ++i) {
        UnCommit("course", [&] {
            c[i] = cours->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 1, B.Matiere, profs, Professeur, 0,
                                            false, 0)[0];
        });
        const uint32_t l[] = {c[i]};
        UnCommit("class or group on it", [&] {
            EXPECT_TRUE(ressources->ModifierRessources(l, i == 0 ? Classe : PartieDivision, {}, {i == 0 ? classe : groupe},
                                                       annee, {})
                            .empty());
        });
        UnCommit("placed", [&] {
            EXPECT_TRUE(placement->Placer(c[i], 3 * i, SemaineAB, 1, CDomainePlein, CDomaineVide, {}, cousins).Empty());
        });
    }
    {
        const auto [cache, frais] = Statistiques(Classe, classe);
        ASSERT_EQ(cache, frais);
        ASSERT_NE(frais.rfind("gaps 0 ", 0), 0u) << "a gap between the class and its group: " << frais;
    }
    UnCommit("the group deleted",
             [&] { Distant<IServicePartieDeClasse>(*Auteur)->Supprimer(groupe, false); });
    ASSERT_FALSE(B.Base()->XiPartieDeClasse()->Existe(groupe));
    const auto [cache, frais] = Statistiques(Classe, classe);
    EXPECT_EQ(cache, frais);
}

// A part or a room needs no course of its own to have statistics: a part is pictured by its
// class's courses, a room by its free half-days. Deleted through its service, it leaves no
// statistics behind.
TEST_F(OccupationsRessourcesServeur, APartOrARoomWithoutCoursesDeletedLeavesNoStatistics) {
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(*Auteur);
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
    ComPtr<IServiceRessourceCoursDirect> ressources = Distant<IServiceRessourceCoursDirect>(*Auteur);
    ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
    uint32_t classe = 0;
    UnCommit("class", [&] { classes->Creer(u"3e D", false, classe); });
    TypePartieDeClasse partie{};
    B.Base()->XiPartieDeClasse()->RemplirArticleDefaut(partie);
    partie.Nom = u"3e D l'atelier théâtre";
    partie.NumeroClasse = classe;
    partie.Ident = B.Base()->XiPartieDeClasse()->ProchainIdent();
    const uint32_t groupe = B.Base()->XiPartieDeClasse()->CreerArticleSansControle(partie);
    const uint32_t salle = B.NouvelleSalle(u"Préau", B.Base()->XiSalle()->ProchainIdent());
    const uint32_t profs[] = {B.Prof};
    uint32_t c = 0;
    UnCommit("course", [&] {
        c = cours->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 1, B.Matiere, profs, Professeur, 0, false,
                                     0)[0];
    });
    const uint32_t l[] = {c};
    UnCommit("the class on it", [&] {
        EXPECT_TRUE(ressources->ModifierRessources(l, Classe, {}, {classe}, TypeDomaineHebdomadaire(CDomainePlein), {})
                        .empty());
    });
    TCardinalDynArray cousins;
    UnCommit("placed", [&] {
        EXPECT_TRUE(placement->Placer(c, 0, SemaineAB, 1, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    const std::string vide = Texte(TypeStatistique());
    {
        const auto [cache, frais] = Statistiques(PartieDivision, groupe);
        ASSERT_EQ(cache, frais);
        ASSERT_NE(frais, vide) << "pictured by the class's course";
        ASSERT_NE(Statistiques(Salle, salle).first, vide);
    }
    UnCommit("the part deleted", [&] { Distant<IServicePartieDeClasse>(*Auteur)->Supprimer(groupe, false); });
    UnCommit("the room deleted", [&] { Distant<IServiceSalle>(*Auteur)->Supprimer(salle); });
    ASSERT_FALSE(B.Base()->XiPartieDeClasse()->Existe(groupe));
    ASSERT_FALSE(B.Base()->XiSalle()->Existe(salle));
    const TAssociationRessourceStats& cache = GetMoteurStatistiques()->Statistiques();
    EXPECT_FALSE(cache.HasKey(PartieDivision, groupe));
    EXPECT_FALSE(cache.HasKey(Salle, salle));
    EXPECT_EQ(cache.StatsGlobales()[PartieDivision].NombreElementsAnalyses, int64_t(cache.Count(PartieDivision)));
    EXPECT_EQ(Statistiques(PartieDivision, groupe).first, vide);
    EXPECT_EQ(Statistiques(Salle, salle).first, vide);
}

} // namespace

