// Course tags behind the data server, called by a logged-in client over a real
// loopback connection: what a whole record sent by a client may and may not do
// to the rows the server relies on.

#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceEtiquetteCours.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class EtiquettesMemosServeur : public essai_services::TServeurBaseEssai<TBaseCoursEssai> {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceEtiquetteCours>(B.Liste.get(), B.Base());
        essai_services::TServeurBaseEssai<TBaseCoursEssai>::SetUp();
    }
    TClientServeurEssai& Connecte() {
        TClientServeurEssai& c = NouveauClient();
        EXPECT_EQ(c.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        return c;
    }
};

} // namespace

// A tag's origin is what tells the server's own code which tag stands for a cancellation, a
// council... A whole record sent back by a client (made from the table's default one, as a new
// tag's form is) renames and retexts the tag but keeps what it stands for, both ways.
TEST_F(EtiquettesMemosServeur, ATagRewrittenWholeKeepsWhatItStandsFor) {
    TXiEtiquetteCours* t = B.Base()->XiEtiquetteCours();
    t->TrouverOuCreerEtiquettesPredefinies(false, false);
    const uint32_t annule = t->GetNumeroStd(OCEC_Pre_Annule);
    ASSERT_NE(annule, 0u);
    uint32_t sortie = 0;
    B.Service<IServiceEtiquetteCours>()->Creer(u"Sortie", sortie);
    ComPtr<IServiceEtiquetteCours> service = Distant<IServiceEtiquetteCours>(Connecte());

    TypeEtiquetteCours modele{};
    t->RemplirArticleDefaut(modele);
    modele.Raison = u"Séance annulée";
    modele.Code = u"SA";
    service->ModifierSurModele(annule, modele);
    TypeEtiquetteCours lu;
    t->LireArticle(annule, lu);
    EXPECT_EQ(lu.Raison, u"Séance annulée");
    EXPECT_EQ(lu.Code, u"SA");
    EXPECT_EQ(lu.OrigineCreation, OCEC_Pre_Annule);
    EXPECT_EQ(t->GetNumeroStd(OCEC_Pre_Annule), annule) << "the cancelled tag is still found";

    modele.Raison = u"Sortie scolaire";
    modele.OrigineCreation = OCEC_Pre_AnnuleParConseil;
    const uint32_t conseil = t->GetNumeroStd(OCEC_Pre_AnnuleParConseil);
    service->ModifierSurModele(sortie, modele);
    t->LireArticle(sortie, lu);
    EXPECT_EQ(lu.Raison, u"Sortie scolaire");
    EXPECT_EQ(lu.OrigineCreation, OCEC_Utilisateur);
    EXPECT_EQ(t->GetNumeroStd(OCEC_Pre_AnnuleParConseil), conseil);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
