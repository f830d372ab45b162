// The acquisition-level repair on a base the data server serves: the levels' service change
// travels as the commit of the transaction the run is in, which a logged-in client receives and
// the base's journal replays.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/pupils/ServiceEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "verification/tables/VerificateurRelationElevePilierDeCompetence.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <gtest/gtest.h>

namespace essai_verificateur_pilier_eleve_serveur {

using namespace essai_serveur;

class VerificateurRelationElevePilierDeCompetenceServeur
    : public TVerificationServeurEssai<> {};

TEST_F(VerificateurRelationElevePilierDeCompetenceServeur, TheActivatedLevelReachesAClientAndARestart) {
    TBaseXiBrv* b = B.Base();
    uint32_t eleve = 0, niveau = 0;
    b->GetService<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), eleve);
    b->GetService<IServiceNiveauDAcquisition>()->Creer(u"Items seuls", 100, niveau);
    b->GetService<IServiceNiveauDAcquisition>()->ModifierActifPour(niveau, {tGVC_Item});
    TypePilierDeCompetence p{};
    b->XiPilierDeCompetence()->RemplirArticleDefaut(p);
    p.Ident = b->XiPilierDeCompetence()->ProchainIdent();
    p.Code = u"P1";
    p.Ordre = 100;
    TypePalier pa{};
    b->XiPalier()->RemplirArticleDefaut(pa);
    pa.Ident = b->XiPalier()->ProchainIdent();
    TXiRelationElevePilierDeCompetence* t = b->XiRelationElevePilierDeCompetence();
    TypeRelationElevePilierDeCompetence r{};
    t->RemplirArticleDefaut(r);
    r.Ident = t->ProchainIdent();
    r.NumeroEleve = eleve;
    r.NumeroPilierDeCompetence = b->XiPilierDeCompetence()->CreerArticleSansControle(p);
    r.NumeroPalier = b->XiPalier()->CreerArticleSansControle(pa);
    r.NumeroNiveauDAcquisition = niveau;
    t->CreerArticleSansControle(r);
    B.Couple.Enregistrer();

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    const ComPtr<IErreur> resultat = Corriger<TVerificateurRelationElevePilierDeCompetence>(t);
    ASSERT_TRUE(resultat);
    const TypeChoixValidationCompetence attendu{tGVC_Item, tGVC_Competence};
    EXPECT_EQ(b->XiNiveauDAcquisition()->ActifPourDuNiveau(niveau), attendu);

    VerifierUnCommit(temoin, vues);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_EQ(relue->BaseXi->XiNiveauDAcquisition()->ActifPourDuNiveau(niveau), attendu);
}

} // namespace essai_verificateur_pilier_eleve_serveur
