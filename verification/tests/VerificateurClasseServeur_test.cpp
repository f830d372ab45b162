// The class verifier's renaming on a base the data server serves: the class service's change
// travels as the commit of the transaction the run is in, which a logged-in client receives and
// the base's journal replays.

#include "declarations/classes/ServicesClasses.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "verification/tables/VerificateurClasse.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <gtest/gtest.h>

namespace essai_verificateur_classe_serveur {

using namespace essai_serveur;

class VerificateurClasseServeur : public TVerificationServeurEssai<> {};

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

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    const ComPtr<IErreur> resultat = Corriger<TVerificateurClasse>(classes);
    ASSERT_TRUE(resultat);
    TypeClasse lue;
    classes->LireArticle(k, lue);
    EXPECT_EQ(lue.Nom, u"2A_1");

    VerifierUnCommit(temoin, vues);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    ASSERT_TRUE(relue->BaseXi->XiClasse()->TryLireArticle(k, lue));
    EXPECT_EQ(lue.Nom, u"2A_1");
    ASSERT_TRUE(relue->BaseXi->XiClasse()->TryLireArticle(existante, lue));
    EXPECT_EQ(lue.Nom, u"2A");
}

} // namespace essai_verificateur_classe_serveur
