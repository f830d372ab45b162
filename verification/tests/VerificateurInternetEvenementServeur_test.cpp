// An agenda event's gone author cleared on a base the data server serves: the correction of the
// events' table, in the transaction it is given, travels as one commit that a logged-in client
// receives and the base's journal replays.

#include "data/verification/VerificateurTable.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "verification/tables/VerificateurInternetEvenement.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <gtest/gtest.h>

namespace essai_verificateur_internet_evenement_serveur {

using namespace essai_serveur;

class VerificateurInternetEvenementServeur : public TVerificationServeurEssai<> {};

TEST_F(VerificateurInternetEvenementServeur, TheClearedAuthorReachesAClientAndARestart) {
    TBaseXiBrv* b = B.Base();
    TXiInternetEvenement* evenements = b->XiInternetEvenement();
    TypeInternetEvenement e{};
    evenements->RemplirArticleDefaut(e);
    e.Titre = u"Kermesse";
    const uint32_t n = evenements->CreerArticle(e);
    evenements->LireArticle(n, e);
    e.GenreIndividu = tGI_Professeur;
    e.NumeroIndividu = 777; // no such teacher
    evenements->ModifierArticleSansControle(n, e);
    B.Couple.Enregistrer();

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    ComPtr<IErreur> rapport;
    ComPtr<ITransactionBase> transaction;
    b->DebuterTransaction(false, transaction);
    TVerificateurTable::CorrigerUnitaire<TVerificateurInternetEvenement>(b, evenements, rapport);
    transaction->Valider();
    ASSERT_TRUE(rapport);
    const auto sansAuteur = [n](TBaseXiBrv* ABase) {
        TypeInternetEvenement lu{};
        return ABase->XiInternetEvenement()->TryLireArticle(n, lu) && lu.NumeroIndividu == 0 &&
               lu.GenreIndividu == tGI_Administratif && lu.Titre == u"Kermesse";
    };
    EXPECT_TRUE(sansAuteur(b));

    VerifierUnCommit(temoin, vues);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_TRUE(sansAuteur(relue->BaseXi.get()));
}

} // namespace essai_verificateur_internet_evenement_serveur
