// The course verifier's repair on a base the data server serves: it travels as the commit of the
// transaction it runs in, which a logged-in client receives and the base's journal replays.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "transport/invocation/NotificationsReseau.h"
#include "users/TablesUtilisateurs.h"
#include "verification/tables/VerificateurCours.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <gtest/gtest.h>

namespace essai_verificateur_cours_serveur {

using namespace essai_serveur;

struct TBaseVerifieeServeur : TBaseVerificationServeurEssai {
    TBaseVerifieeServeur() {
        Base()->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein);
    }
};

class VerificateurCoursServeur : public TVerificationServeurEssai<TBaseVerifieeServeur> {};

TEST_F(VerificateurCoursServeur, TheRepairReachesAClientAndARestart) {
    TBaseXiBrv* b = B.Base();
    TXiCours* cours = b->XiCours();
    const uint32_t parJour = b->ParametresGrille()->PlacesParJour();
    TypeProfesseur p{};
    b->XiProfesseur()->RemplirArticleDefaut(p);
    p.Nom = u"Dupont";
    p.Ident = b->XiProfesseur()->ProchainIdent();
    const uint32_t prof = b->XiProfesseur()->CreerArticleSansControle(p);
    // A course placed at the end of the third day, three places long: it overflows the grid.
    TypeCours c;
    cours->RemplirArticleDefaut(c);
    c.Ident = cours->ProchainIdent();
    c.IdentifiantCours = cours->NouvelIdentifiantCours();
    c.Etat = Pose;
    c.Place = 3 * parJour - 1;
    c.Duree = 3;
    c.Periode = SemaineAB;
    c.DomainePotentiel = c.DomaineCours = CDomainePlein;
    const uint32_t n = cours->CreerArticleSansControle(c);
    c.NumeroCoursPere = n;
    cours->ModifierArticleSansControle(n, c);
    TypeRelationCoursRessource r{};
    b->XiRelationCoursRessource()->RemplirArticleDefaut(r);
    r.Ident = b->XiRelationCoursRessource()->ProchainIdent();
    r.NumeroCours = n;
    r.NumeroRessource = prof;
    r.GenreRessource = Professeur;
    r.DomaineRelation = CDomainePlein;
    b->XiRelationCoursRessource()->CreerArticleSansControle(r);
    B.Couple.Enregistrer();

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    const ComPtr<IErreur> resultat = Corriger<TVerificateurCours>(cours);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(cours->GetDuree(n), 1u);

    VerifierUnCommit(temoin, vues);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TypeCours lu;
    ASSERT_TRUE(relue->BaseXi->XiCours()->TryLireArticle(n, lu));
    EXPECT_EQ(lu.Duree, 1u);
}

} // namespace essai_verificateur_cours_serveur
