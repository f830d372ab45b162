// The lunch-break occupation of classes while a logged-in client moves the lunch break of a
// base in service and places and unplaces courses through the real course services: what the
// occupation cache answers equals a rebuild from the links after each call.

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/classes/ServicesClasses.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "services/courses/tests/ParcoursCoursEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace essai_serveur;

class CoursDemiPensionServeur : public essai_parcours::TParcoursCoursServeurEssai {
protected:
    void SetUp() override {
        TParcoursCoursServeurEssai::SetUp();
        // The course writes keep the cache of the current base only.
        EnService.emplace(B.Base(), 1);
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
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> PlacesOccupees(uint32_t AClasse) {
        TBaseXiBrv* b = B.Base();
        TRequetesCacheOccupation reconstruit(b->ParametresGrille(), b->XiProfesseur(), b->XiClasse(),
                                             b->XiPartieDeClasse(), b->XiSalle(), b->XiCours(),
                                             b->XiRelationCoursRessource(), b->RequetesDomaines(),
                                             b->RequetesRessource());
        reconstruit.Initialiser(CDomainePlein);
        TypeGenreRessourceEtNumero r;
        r.Init(Classe, AClasse);
        std::pair<std::vector<uint32_t>, std::vector<uint32_t>> places;
        for (uint32_t p = 0; p < b->ParametresGrille()->PlacesParSemaine(); ++p) {
            if (!b->RequetesCacheOccupation()->SemainesOccupees(p, r, CDomainePlein).EstVide())
                places.first.push_back(p);
            if (!reconstruit.SemainesOccupees(p, r, CDomainePlein).EstVide()) places.second.push_back(p);
        }
        return places;
    }
    std::optional<TBaseEnServiceEssai> EnService;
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
