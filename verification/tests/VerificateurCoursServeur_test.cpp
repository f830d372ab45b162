// The course verifier's repair on a base the data server serves: it travels as the commit of the
// transaction it runs in, which a logged-in client receives and the base's journal replays.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/verification/OptionsVerification.h"
#include "data/xi/TransactionBase.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/GestionCompteurVerrouillage.h"
#include "server/core/tests/ServeurEssai.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "transport/invocation/NotificationsReseau.h"
#include "users/TablesUtilisateurs.h"
#include "verification/tables/VerificateurCours.h"

#include <gtest/gtest.h>

// The bodies of the services' server fixture, which this program does not otherwise link.


namespace essai_verificateur_cours_serveur {

using namespace essai_serveur;

struct TBaseVerifieeServeur : TBasePersonnesEssai {
    TBaseVerifieeServeur() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        Base()->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein);
    }
};

class VerificateurCoursServeur : public essai_services::TServeurBaseEssai<TBaseVerifieeServeur> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        TGestionnaireInvocateursMultiples* connexions = Serveur->GetGestionnaireInvocateursMultiples();
        Compteurs = TCompteursVerrouillagesBrivel::Creer(
            B.Base(), std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr),
            std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr));
    }
    void TearDown() override {
        Compteurs->OublierServeur();
        TServeurBaseEssai::TearDown();
    }
    TCompteursVerrouillagesBrivel* Compteurs = nullptr;
};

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

    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    auto verificateur = TVerificateurTable::Creer<TVerificateurCours>(b, true, cours);
    ComPtr<IOptionsVerification> options =
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
    ComPtr<IErreur> resultat;
    ComPtr<ITransactionBase> transaction;
    b->DebuterTransaction(false, transaction);
    verificateur->VerifierSpecifiques(options.get(), {}, resultat);
    transaction->Valider();
    ASSERT_TRUE(resultat);
    EXPECT_EQ(cours->GetDuree(n), 1u);

    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 1; }))
        << "the client is told";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 1) << "one commit";

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TypeCours lu;
    ASSERT_TRUE(relue->BaseXi->XiCours()->TryLireArticle(n, lu));
    EXPECT_EQ(lu.Duree, 1u);
}

} // namespace essai_verificateur_cours_serveur
