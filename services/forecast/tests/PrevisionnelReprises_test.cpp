// What a school meets when it prepares next year over several sessions: a generation asked
// again for a class already generated, through the data server.

#include "services/forecast/tests/PrevisionnelEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace essai_serveur;

class PrevisionnelReprises : public essai_services::TServeurBaseEssai<TBasePrevisionnelEssai> {
protected:
    size_t Lignes() const {
        TBaseXiBrv* b = B.Base();
        return b->XiServicePrevisionnel()->NombreArticles() +
               b->XiRelationServicesPrevisionnels()->NombreArticles() +
               b->XiStructureClassePrev()->NombreArticles() +
               b->XiRelationStructureServiceClassePrev()->NombreArticles() +
               b->XiRelationServicePrevisionnelMatiereMEF()->NombreArticles() +
               b->XiAlignementPrevisionnel()->NombreArticles() + b->XiCoursPrevisionnel()->NombreArticles() +
               b->XiProfesseurPrevisionnel()->NombreArticles();
    }
};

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
