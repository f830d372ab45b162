// The class verifier's renaming on a base the data server serves: the class service's change
// travels as the commit of the transaction the run is in, which a logged-in client receives and
// the base's journal replays.

#include "data/verification/OptionsVerification.h"
#include "data/xi/TransactionBase.h"
#include "declarations/classes/ServicesClasses.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "verification/tables/VerificateurClasse.h"

#include <gtest/gtest.h>

namespace essai_verificateur_classe_serveur {

using namespace essai_serveur;

struct TBaseClassesServeur : TBasePersonnesEssai {
    TBaseClassesServeur() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }
};

class VerificateurClasseServeur : public essai_services::TServeurBaseEssai<TBaseClassesServeur> {};

TEST_F(VerificateurClasseServeur, TheRenamedClassReachesAClientAndARestart) {
    TBaseXiBrv* b = B.Base();
    TXiClasse* classes = b->XiClasse();
    uint32_t existante = 0, k = 0;
    b->GetService<IServiceClasse>()->Creer(u"2A", false, existante);
    b->GetService<IServiceClasse>()->Creer(u"provisoire", false, k);
    TypeClasse c;
    classes->LireArticle(k, c);
    c.Nom = u"  2A";
    classes->ModifierArticleSansControle(k, c);
    B.Couple.Enregistrer();

    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    auto verificateur = TVerificateurTable::Creer<TVerificateurClasse>(b, true, classes);
    ComPtr<IOptionsVerification> options =
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
    ComPtr<IErreur> resultat;
    ComPtr<ITransactionBase> transaction;
    b->DebuterTransaction(false, transaction);
    verificateur->VerifierSpecifiques(options.get(), {}, resultat);
    transaction->Valider();
    ASSERT_TRUE(resultat);
    TypeClasse lue;
    classes->LireArticle(k, lue);
    EXPECT_EQ(lue.Nom, u"2A_1");

    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 1; })) << "the client is told";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 1) << "one commit";

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    ASSERT_TRUE(relue->BaseXi->XiClasse()->TryLireArticle(k, lue));
    EXPECT_EQ(lue.Nom, u"2A_1");
    ASSERT_TRUE(relue->BaseXi->XiClasse()->TryLireArticle(existante, lue));
    EXPECT_EQ(lue.Nom, u"2A");
}

} // namespace essai_verificateur_classe_serveur
