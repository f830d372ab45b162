// The administration window's log-in against a real server: the accounts' passwords as the
// user base keeps them, whatever version wrote them.

#include "server/core/tests/ServeurEssai.h"
#include "server/miseenservice/ConnexionAdministration.h"

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

class ConnexionAdministrationComptes : public ServeurEssai {};

// A password kept from an older user base is compared without its case (its comparison mode
// says so, and the server derives the log-in's key from it that way): the administration window
// logs in with it as typed then, in capitals or not, as with a password set since, which keeps its
// case.
TEST_F(ConnexionAdministrationComptes, APasswordKeptFromAnOlderUserBaseLogsInAsTyped) {
    TXiUtilisateur* utilisateurs = FGestion.Base().Utilisateurs();
    TypeUtilisateur spr;
    ASSERT_TRUE(utilisateurs->LireUtilisateur(SuperUtilisateur, spr));
    spr.MotDePasse.DeChaine(u"Ancien-Secret");
    spr.MotDePasse.FModeComparaison = 1; // as converted from the older layout
    utilisateurs->ModifierArticle(SuperUtilisateur, spr);

    struct TCas {
        const char16_t* Login;
        const char16_t* MotDePasse;
        bool Connecte;
    };
    for (const TCas& cas : {TCas{u"SPR", u"Ancien-Secret", true}, TCas{u"spr", u"ANCIEN-SECRET", true},
                            TCas{u"SPR", u"Autre-Secret", false}, TCas{u"marie", u"mdp-marie", true},
                            TCas{u"marie", u"MDP-MARIE", false}}) {
        TConnexionAdministration connexion;
        EXPECT_EQ(connexion.Connecter(Serveur->CommunicationTcp()->GetPortNum(), cas.Login, cas.MotDePasse),
                  cas.Connecte)
            << ToUtf8(cas.Login) << " " << ToUtf8(cas.MotDePasse);
        EXPECT_EQ(connexion.Connectee(), cas.Connecte);
    }
}

} // namespace
