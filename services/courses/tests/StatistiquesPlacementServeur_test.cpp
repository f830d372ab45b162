// The resource statistics of the engine kept by the server while a logged-in client moves a
// course through the placement service: the move's commit drops the cached statistics of the
// course's resources and only those; the others are answered from the cache.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/statistics/MoteurStatistiques.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursDirectPlacementEssai.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <gtest/gtest.h>

#include <optional>

namespace essai_statistiques_placement {

using namespace essai_serveur;

class StatistiquesPlacementServeur : public essai_services::TServeurBaseEssai<TBaseCoursEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServicePlacementCoursDirect>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TCoursDirectPlacementEssai>(B.Liste.get(), B.Base());
        B.Base()->ParametresAnnee()->SetDomaineFrequence(QZ1, CDomainePlein);
        T1 = B.NouveauProfesseur(u"Dupont");
        T2 = B.NouveauProfesseur(u"Durand");
        TypeClasse k;
        B.Base()->XiClasse()->RemplirArticleDefaut(k);
        k.Nom = u"6A";
        k.Ident = B.Base()->XiClasse()->ProchainIdent();
        K = B.Base()->XiClasse()->CreerArticleSansControle(k);
        // Two courses of T1 and the class on Monday's first places, one of T2 later.
        Deplace = Cours(0);
        B.Lier(Deplace, T1, Professeur, CDomainePlein);
        B.Lier(Deplace, K, Classe, CDomainePlein);
        B.Lier(Cours(3), T1, Professeur, CDomainePlein);
        B.Lier(Cours(5), T2, Professeur, CDomainePlein);
        EnService.emplace(B.Base(), 7);
    }
    void TearDown() override {
        LibererMoteurStatistiques();
        EnService.reset();
        TServeurBaseEssai::TearDown();
    }
    uint32_t Cours(uint32_t APlace) {
        TypeCours c = B.ModeleCours();
        c.Etat = Pose;
        c.Place = APlace;
        c.Duree = 1;
        c.Periode = SemaineAB;
        c.DomainePotentiel = c.DomaineCours = CDomainePlein;
        const uint32_t n = B.Base()->XiCours()->CreerArticle(c);
        c.NumeroCoursPere = n;
        B.Base()->XiCours()->ModifierArticle(n, c);
        return n;
    }

    std::optional<TBaseEnServiceEssai> EnService;
    uint32_t T1 = 0, T2 = 0, K = 0, Deplace = 0;
};

TEST_F(StatistiquesPlacementServeur, AMoveDropsExactlyTheCachedStatisticsOfTheCoursesResources) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(auteur);

    TMoteurStatistiques* moteur = GetMoteurStatistiques();
    const TypeStatistique avant = moteur->GetStatsRessource(Professeur, T1);
    EXPECT_EQ(avant.FTrousGlobal, avant.NBSemaines) << "one gap a week between places 0 and 3";
    moteur->GetStatsRessource(Professeur, T2);
    moteur->GetStatsRessource(Classe, K);
    const uint32_t calculs = moteur->NombreCalculs();

    // Moved next to T1's other course: no gap any more.
    TCardinalDynArray cousins;
    EXPECT_TRUE(service->Placer(Deplace, 2, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    ASSERT_EQ(B.Cours(Deplace).Place, 2u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(auteur) >= vues + 1; })) << "committed";

    const TAssociationRessourceStats& cache = moteur->Statistiques();
    EXPECT_FALSE(cache.HasKey(Professeur, T1));
    EXPECT_FALSE(cache.HasKey(Classe, K));
    EXPECT_TRUE(cache.HasKey(Professeur, T2));
    moteur->GetStatsRessource(Professeur, T2);
    EXPECT_EQ(moteur->NombreCalculs(), calculs) << "T2 from the cache";
    EXPECT_EQ(moteur->GetStatsRessource(Professeur, T1).FTrousGlobal, 0u) << "T1 computed again";
    EXPECT_EQ(moteur->NombreCalculs(), calculs + 1);
}

} // namespace essai_statistiques_placement
