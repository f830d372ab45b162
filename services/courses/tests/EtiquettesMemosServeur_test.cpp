// Course tags and memos behind the data server, called by a logged-in client over a real
// loopback connection: what a whole record or a set of weeks sent by a client may and may not do
// to the rows the server relies on.

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceEtiquetteCours.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_MemoCours.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class EtiquettesMemosServeur : public essai_services::TServeurBaseEssai<TBaseCoursEssai> {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceEtiquetteCours>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), B.Base());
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

// Weeks a client sends outside the base's year (none at all, or only beyond its last week) hold
// no memo: nothing is stored for them, and a second such text is not refused for the first.
TEST_F(EtiquettesMemosServeur, AMemoOnNoWeekOfTheYearStoresNothing) {
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    const TypeDomaine annee = B.Base()->ParametresAnnee()->DomaineAnnee();
    TypeDomaine hors = TBaseCoursEssai::Semaines(1, 55) - annee;
    ComPtr<IServiceMemoCours> service = Distant<IServiceMemoCours>(Connecte());
    TXiMemoCours* t = B.Base()->XiMemoCours();

    service->Affecter(cours, TBaseCoursEssai::Semaines(2, 3), u"Salle 12");
    service->Affecter(cours, TypeDomaine(), u"Cahier");
    EXPECT_NO_THROW(service->Affecter(cours, TypeDomaine(), u"Livre")) << "not refused for the first";
    if (!hors.EstVide()) {
        EXPECT_NO_THROW(service->Affecter(cours, hors, u"Gymnase"));
        EXPECT_NO_THROW(service->Affecter(cours, hors, u"Piscine"));
    }
    const std::vector<uint32_t> memos = t->MemosDeCours(cours);
    ASSERT_EQ(memos.size(), 1u);
    TypeMemoCours m;
    t->LireArticle(memos[0], m);
    EXPECT_EQ(m.Libelle, u"Salle 12");
    EXPECT_EQ(m.Domaine, TBaseCoursEssai::Semaines(2, 3) * annee);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
