// A general coefficient's repair on a base the data server serves: the deletion travels as the
// commit of the transaction it runs in, which a logged-in client receives and the journal replays.

#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "transport/invocation/NotificationsReseau.h"
#include "verification/tables/VerificateurCoefficientGeneral.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <gtest/gtest.h>

namespace essai_verificateur_coefficient_serveur {

using namespace essai_serveur;

class VerificateurCoefficientGeneralServeur : public TVerificationServeurEssai<> {};

// A coefficient of a simulation holding the reserved value $FFFE is deleted; its neighbour of
// $FFFD stays.
TEST_F(VerificateurCoefficientGeneralServeur, TheDeletionReachesAClientAndARestart) {
    TBaseXiBrv* b = B.Base();
    TypeSimulation simulation{0, u"Essai", 0};
    const uint32_t sim = b->XiSimulation()->CreerArticle(simulation);
    uint32_t periode = 0;
    for (uint32_t p : b->XiPeriodeNotation()->TousLesNumeros())
        if (p != 0 && periode == 0) periode = p;
    TXiCoefficientGeneral* t = b->XiCoefficientGeneral();
    const auto coefficient = [&](const char16_t* AMatiere, uint16_t AValeur) {
        TypeMatiere m{};
        b->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = m.Libelle = AMatiere;
        TypeCoefficientGeneral c{};
        t->RemplirArticleDefaut(c);
        c.NumeroMatiere = b->XiMatiere()->CreerArticle(m);
        c.NumeroSimulation = sim;
        c.NumeroPeriodeNotation = periode;
        c.Coefficient = AValeur;
        const uint32_t n = t->CreerArticle(c);
        c = t->GetArticleExistant(n)->Contenu();
        c.Coefficient = AValeur;
        t->ModifierArticleSansControle(n, c);
        return n;
    };
    const uint32_t garde = coefficient(u"MA", 0xFFFD), reserve = coefficient(u"FR", 0xFFFE);
    B.Couple.Enregistrer();

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    const ComPtr<IErreur> resultat = Corriger<TVerificateurCoefficientGeneral>(t);
    ASSERT_TRUE(resultat);
    EXPECT_FALSE(t->Existe(reserve));
    EXPECT_TRUE(t->Existe(garde));

    VerifierUnCommit(temoin, vues);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_FALSE(relue->BaseXi->XiCoefficientGeneral()->Existe(reserve));
    EXPECT_TRUE(relue->BaseXi->XiCoefficientGeneral()->Existe(garde));
}

} // namespace essai_verificateur_coefficient_serveur
