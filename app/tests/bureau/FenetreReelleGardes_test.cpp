// The administration window of the real executable on a real X server, where a person's habits
// meet its guards: a double click on a button that starts and stops the server, a question asked
// while a wait window shows, an import's report that must say what it found, the iCal export's
// refused folder. The mouse and the keyboard go through the X server; what changes is checked
// where it lands (the port, the clients, the base).

#include "app/tests/bureau/FenetreReelleEssai.h"

namespace {

// A control whose text holds ATexte (a box's message holds its lines together).
const TControleEcran* TexteContenant(const TArbreFenetres& AArbre, const std::string& ATexte) {
    return AArbre.Chercher([&](const TControleEcran& c) { return c.Texte.find(ATexte) != std::string::npos; });
}

} // namespace

// A double click on the activation button does what one click does: "Mettre en service" leaves
// the base in service, "Arrêter le serveur" (nobody connected) leaves it stopped; the second
// click never undoes the first.
TEST_F(FenetreReelle, ADoubleClickOnTheActivationButtonActsOnce) {
    const struct {
        bool EnServiceAvant;
        const char* Texte;
    } cas[] = {{false, "Mettre en service"}, {true, "Arrêter le serveur"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        if (PortEcoute(PortTcp) != c.EnServiceAvant) {
            ASSERT_TRUE(Activer(c.EnServiceAvant));
        }
        const auto bouton = AttendreControle("btnActivation");
        ASSERT_TRUE(bouton);
        ASSERT_EQ(bouton->Texte, c.Texte);
        ASSERT_TRUE(Cliquer(bouton, 1, 2));
        ASSERT_TRUE(AttendreQue([&] { return PortEcoute(PortTcp) != c.EnServiceAvant; })) << "one click's work done";
        Ecran.AttendreRepos();
        Garder(std::string("double-clic-") + (c.EnServiceAvant ? "arret" : "mise-en-service"));
        EXPECT_NE(PortEcoute(PortTcp), c.EnServiceAvant) << "the second click did not undo it";
        const auto apres = AttendreControle("btnActivation");
        ASSERT_TRUE(apres);
        EXPECT_NE(apres->Texte, c.Texte);
    }
}

// The same double click on "Arrêter le serveur" with a client connected asks first; "Non" keeps
// the server serving and the client connected.
TEST_F(FenetreReelle, ADoubleClickOnStopTheServerWithAClientAsksAndKeepsTheClient) {
    TClientServeurEssai& client = ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
    const TDeconnexionsRecues deconnexions(client);
    const auto bouton = AttendreControle("btnActivation");
    ASSERT_TRUE(bouton);
    EXPECT_EQ(bouton->Texte, "Arrêter le serveur");
    ASSERT_TRUE(Cliquer(bouton, 1, 2));
    ASSERT_TRUE(Attendre([](const TArbreFenetres& A) { return TexteContenant(A, "Confirmez-vous l'arrêt du serveur ?"); }))
        << "the stop asks";
    Garder("1-question");
    EXPECT_TRUE(PortEcoute(PortTcp));
    ASSERT_TRUE(Cliquer("VqBNo"));
    Ecran.AttendreRepos();
    essaitcp::Traiter(20);
    EXPECT_TRUE(deconnexions.Causes.empty()) << "the client is kept";
    EXPECT_TRUE(PortEcoute(PortTcp)) << "still in service";
    EXPECT_FALSE(TexteContenant(Arbre(), "Confirmez-vous l'arrêt du serveur ?")) << "asked once";
    // The client still works.
    EXPECT_FALSE(TTransfertsBoutEnBout(client).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
}
