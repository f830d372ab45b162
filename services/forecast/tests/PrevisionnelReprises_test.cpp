// What a school meets when it prepares next year while this year runs, through the data server:
// a generation asked again for a class already generated, a subject's hours cut below a leaf,
// a selection of services deleted with their leaves, a subject of the forecast given up, a link
// split while its service is shared with another study code.

#include "services/forecast/tests/LiensMatiereMEFEssai.h"
#include "services/subjects/ServiceMatiere.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace essai_serveur;

class PrevisionnelReprises : public essai_services::TServeurBaseEssai<TBasePrevisionnelEssai> {
protected:
    size_t Lignes() const { return B.LignesPrevisionnel(); }
};

// The same base with the subjects' own service, whose deletion reaches the forecast.
struct TBasePrevisionnelMatieresEssai : TBasePrevisionnelEssai {
    TBasePrevisionnelMatieresEssai() {
        TServiceInvocable::Creer<TServiceMatiere>(Liste.get(), nullptr, Base(), Dossier.Nom("Matieres.dbf"));
    }
};

class PrevisionnelMatiereSupprimee
    : public essai_services::TServeurBaseEssai<TBasePrevisionnelMatieresEssai> {};

class PrevisionnelSousService : public essai_services::TServeurBaseEssai<TBaseLiensMatiereMEFEssai> {};

} // namespace

// The generation of a class's services from its study code, asked again (the same person the next
// day, or a second user at the same time): the subjects already served get no second service.
TEST_F(PrevisionnelReprises, AGenerationAskedAgainDoublesNothing) {
    const uint32_t maths = B.Matiere(u"MATHS"), anglais = B.Matiere(u"ANG");
    const uint32_t c1 = B.ClassePrev(u"5A");
    const uint32_t mef = B.MEF(u"5GEN", 50), autreMef = B.MEF(u"5BIL", 20);
    B.MatiereMEF(maths, mef, 3.5, 1, 0);
    B.MatiereMEF(anglais, mef, 2, 0, 0);
    B.MatiereMEF(maths, autreMef, 3.5, 1, 0);
    TClientServeurEssai& marie = NouveauClient();
    TClientServeurEssai& anne = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    uint32_t rc = 0, rc2 = 0;
    Distant<IServiceRelationClassePrevMEF>(marie)->Creer(c1, mef, 25, rc);
    Distant<IServiceRelationClassePrevMEF>(marie)->Creer(c1, autreMef, 5, rc2);
    ASSERT_EQ(B.Racines(c1, maths).size(), 1u) << "one service for both study codes";
    ASSERT_EQ(B.Racines(c1, anglais).size(), 1u);
    const uint32_t racine = B.Racines(c1, maths)[0];
    const uint32_t effectif = B.ServicePrev(racine).Effectif;
    const size_t lignes = Lignes();

    Distant<IServiceServicePrevisionnel>(marie)->CreerDeMEFPourClassePrev(mef, c1);
    Distant<IServiceServicePrevisionnel>(anne)->CreerDeMEFPourClassePrev(mef, c1);
    Distant<IServiceServicePrevisionnel>(anne)->CreerDeMEFPourClassePrev(autreMef, c1);
    EXPECT_EQ(B.Racines(c1, maths), std::vector<uint32_t>{racine});
    EXPECT_EQ(B.Racines(c1, anglais).size(), 1u);
    EXPECT_EQ(Lignes(), lignes);
    EXPECT_TRUE(B.ServicePrev(racine).DureeClasse == HeurePrevisionnel * 3.5);
    EXPECT_EQ(B.ServicePrev(racine).Effectif, effectif);
}

// A subject's weekly hours shared between leaves, then cut below what the first leaf carries (a
// study code's new timetable): the leaves give up the hours in turn, none left with less than
// nothing, and the leaves still add up to their father.
TEST_F(PrevisionnelReprises, HoursCutBelowTheFirstLeafAreTakenFromTheLeavesInTurn) {
    const uint32_t maths = B.Matiere(u"MATHS");
    const uint32_t c1 = B.ClassePrev(u"5A");
    const uint32_t mef = B.MEF(u"5GEN", 50);
    B.MatiereMEF(maths, mef, 4.5, 0, 0);
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceServicePrevisionnel> services = Distant<IServiceServicePrevisionnel>(marie);
    uint32_t rc = 0;
    Distant<IServiceRelationClassePrevMEF>(marie)->Creer(c1, mef, 25, rc);
    const uint32_t racine = B.Racines(c1, maths)[0];
    const uint32_t premiere = B.FilsDuGenre(racine, gdpClasse);
    // 4 h 30 given as 2 h 30 and 2 h.
    services->ActualisationDureeClasseEntiere(premiere, HeurePrevisionnel * 2.5);
    uint32_t seconde = 0;
    services->CreerFilsEnGroupe(racine, HeurePrevisionnel * 2, TServiceServicePrevisionnel::EffectifCalcule,
                                gdpClasse, false, seconde);
    ASSERT_EQ(B.Fils(racine).size(), 2u);

    struct Cas {
        double Heures;                // the father's new whole-class hours
        std::vector<double> Feuilles; // the hours of its leaves after, ascending
    };
    for (const Cas& c : {Cas{3.5, {1.5, 2}}, Cas{1.5, {1.5}}, Cas{2.5, {2.5}}}) {
        SCOPED_TRACE(c.Heures);
        services->ActualisationDureeClasseEntiere(racine, HeurePrevisionnel * c.Heures);
        EXPECT_TRUE(B.ServicePrev(racine).DureeClasse == HeurePrevisionnel * c.Heures);
        std::vector<double> heures;
        TypeDuree somme;
        for (uint32_t f : B.Fils(racine)) {
            const TypeDuree d = B.ServicePrev(f).DureeClasse;
            EXPECT_TRUE(d > 0.0) << "a leaf of " << double(d / HeurePrevisionnel) << " h";
            heures.push_back(double(d / HeurePrevisionnel));
            somme = somme + d;
        }
        EXPECT_TRUE(somme == HeurePrevisionnel * c.Heures);
        ASSERT_EQ(heures.size(), c.Feuilles.size());
        for (size_t i = 0; i < heures.size(); ++i) EXPECT_NEAR(heures[i], c.Feuilles[i], 1e-9);
        EXPECT_EQ(B.ServicePrev(racine).NombreDeFils, c.Feuilles.size());
    }
}

// Next year's needs of a class deleted from the list in one go, the selection holding a root
// with its leaves and a root twice: what an earlier element took with it is not a failure.
TEST_F(PrevisionnelReprises, AnArrayDeletionHoldingARootAndItsLeavesDeletesThemAll) {
    const uint32_t maths = B.Matiere(u"MATHS"), anglais = B.Matiere(u"ANG");
    const uint32_t c1 = B.ClassePrev(u"5A");
    const uint32_t mef = B.MEF(u"5GEN", 50);
    B.MatiereMEF(maths, mef, 3, 1, 0);
    B.MatiereMEF(anglais, mef, 2, 0, 0);
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceServicePrevisionnel> services = Distant<IServiceServicePrevisionnel>(marie);
    uint32_t rc = 0;
    Distant<IServiceRelationClassePrevMEF>(marie)->Creer(c1, mef, 25, rc);
    const uint32_t racine = B.Racines(c1, maths)[0], autre = B.Racines(c1, anglais)[0];
    std::vector<uint32_t> selection{racine};
    for (uint32_t f : B.Fils(racine)) selection.push_back(f);
    selection.push_back(autre);
    selection.push_back(racine);
    ASSERT_EQ(selection.size(), 5u);

    EXPECT_NO_THROW(services->SupprimerTableau(selection, OOT_AnnulerSiErreur));
    EXPECT_EQ(B.Base()->XiServicePrevisionnel()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiStructureClassePrev()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiCoursPrevisionnel()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiProfesseurPrevisionnel()->NombreArticles(), 0u);

    // A number of no service is still refused, and the array with it.
    Distant<IServiceRelationClassePrevMEF>(marie)->Supprimer(rc);
    Distant<IServiceRelationClassePrevMEF>(marie)->Creer(c1, mef, 25, rc);
    const uint32_t nombre = B.Base()->XiServicePrevisionnel()->NombreArticles();
    ASSERT_NE(nombre, 0u);
    EXPECT_ANY_THROW(services->SupprimerTableau(std::vector<uint32_t>{B.Racines(c1, maths)[0], 999},
                                                OOT_AnnulerSiErreur));
    EXPECT_EQ(B.Base()->XiServicePrevisionnel()->NombreArticles(), nombre);
}

// A subject given up this year while next year's forecast has a service of it (a class's need
// moved to that subject by hand): the subject goes with its forecast service and leaves.
TEST_F(PrevisionnelMatiereSupprimee, ASubjectWithAForecastServiceAndItsLeavesIsDeleted) {
    const uint32_t anglais = B.Matiere(u"ANG"), histoire = B.Matiere(u"HG");
    const uint32_t c1 = B.ClassePrev(u"5A");
    const uint32_t mef = B.MEF(u"5GEN", 50);
    B.MatiereMEF(anglais, mef, 2, 1, 0);
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    uint32_t rc = 0;
    Distant<IServiceRelationClassePrevMEF>(marie)->Creer(c1, mef, 25, rc);
    const uint32_t racine = B.Racines(c1, anglais)[0];
    Distant<IServiceServicePrevisionnel>(marie)->ModifierMatiere(racine, histoire);
    ASSERT_EQ(B.Racines(c1, histoire), std::vector<uint32_t>{racine});
    ASSERT_EQ(B.Fils(racine).size(), 2u);

    EXPECT_NO_THROW(Distant<IServiceMatiere>(marie)->Supprimer(histoire));
    EXPECT_FALSE(B.Base()->XiMatiere()->Existe(histoire));
    EXPECT_EQ(B.Base()->XiServicePrevisionnel()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiStructureClassePrev()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiCoursPrevisionnel()->NombreArticles(), 0u);
}

// A class of two study codes whose one forecast service of a subject serves both, its hours set by
// hand for next year; one study code's link is then split into a sub-service: the other study code
// keeps the service, only the split link leaves it.
TEST_F(PrevisionnelSousService, ASplitLinkLeavesTheServiceItSharesWithAnotherStudyCode) {
    const uint32_t maths = B.Matiere(u"MATHS");
    const uint32_t general = B.MEF(u"5GEN", 40), bilangue = B.MEF(u"5BIL", 20);
    const uint32_t c1 = B.ClassesDuMEF(general, 1, u"5A")[0];
    uint32_t rc = 0;
    B.Service<IServiceRelationClassePrevMEF>()->Creer(c1, bilangue, 6, rc);
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceRelationMatiereMEF> liens = Distant<IServiceRelationMatiereMEF>(marie);
    liens->CreerManuelle(maths, std::vector<uint32_t>{general, bilangue});
    TXiRelationMatiereMEF* t = B.Base()->XiRelationMatiereMEF();
    uint32_t lienGeneral = 0, lienBilangue = 0;
    for (uint32_t n : *t) (B.Lien(n).NumeroMEF == general ? lienGeneral : lienBilangue) = n;
    ASSERT_EQ(B.Racines(c1, maths).size(), 1u);
    const uint32_t racine = B.Racines(c1, maths)[0];
    ASSERT_EQ(B.ServicesDe(lienBilangue), std::vector<uint32_t>{racine}) << "one service for both";
    Distant<IServiceServicePrevisionnel>(marie)->ActualisationDureeClasseEntiere(racine, HeurePrevisionnel * 1.5);

    uint32_t sous = 0;
    liens->CreerUnSousService(lienGeneral, sous);
    ASSERT_NE(sous, 0u);
    EXPECT_EQ(B.ServicesDe(lienBilangue), std::vector<uint32_t>{racine}) << "the other study code keeps it";
    ASSERT_TRUE(B.Base()->XiServicePrevisionnel()->Existe(racine));
    EXPECT_TRUE(B.ServicePrev(racine).DureeClasse == HeurePrevisionnel * 1.5);
    EXPECT_TRUE(B.ServicesDe(lienGeneral).empty());
    ASSERT_EQ(B.ServicesDe(sous).size(), 1u);
    EXPECT_EQ(B.ServicePrev(B.ServicesDe(sous)[0]).NumeroClassePrev, c1);
    EXPECT_EQ(B.Breche(), "");
}
