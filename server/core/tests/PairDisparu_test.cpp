// A teacher's laptop that goes to sleep or leaves the network sends neither FIN nor RST: its
// connection only stops answering. The server must find it gone, as if it had closed, and give
// back what it held, while its user logs in again at once from another machine; a client whose
// link goes while its order runs must not wait for the answer for ever.
//
// The test runs in a network namespace of its own (root only), where routing rules drop every
// packet to and from the vanished client's port: nothing of the machine's network is touched.

#include "server/core/tests/ServeurEssai.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

// Runs a command of the system in the calling thread's network namespace; true when it succeeded.
bool CommandePairDisparu(const std::string& ACommande) {
    return std::system((ACommande + " >/dev/null 2>&1").c_str()) == 0;
}

class PairDisparu : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        FNamespaceOrigine = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        if (FNamespaceOrigine < 0 || ::unshare(CLONE_NEWNET) != 0) GTEST_SKIP() << "needs a network namespace (root)";
        FDansNamespace = true;
        // The local table consulted after the rules that drop the vanished client's packets.
        if (!CommandePairDisparu("ip link set lo up") || !CommandePairDisparu("ip rule add pref 100 table local") ||
            !CommandePairDisparu("ip rule del pref 0"))
            GTEST_SKIP() << "needs the ip command";
        // Listening again here, with short delays so that the test waits seconds, not minutes.
        TCommunicationTcpServeur* tcp = Serveur->CommunicationTcp();
        tcp->Desactiver(MDA_Aucun);
        tcp->DetectionPairDisparu = Rapide;
        tcp->Activer();
        ASSERT_TRUE(Serveur->TcpActif());
    }
    void TearDown() override {
        ServeurEssai::TearDown();
        if (FDansNamespace) ::setns(FNamespaceOrigine, CLONE_NEWNET);
        if (FNamespaceOrigine >= 0) ::close(FNamespaceOrigine);
    }
    // From now on no packet comes from or goes to the connection: its peer has vanished.
    bool FaireDisparaitre(int32_t AIdentConnexion) {
        const std::string port = std::to_string(ntohs(LigneServeur(AIdentConnexion).Adresse.sin_port));
        return CommandePairDisparu("ip rule add pref 10 ipproto tcp dport " + port + " blackhole") &&
               CommandePairDisparu("ip rule add pref 11 ipproto tcp sport " + port + " blackhole");
    }
    size_t ConnexionsDe(uint32_t ANumeroUtilisateur) {
        size_t n = 0;
        for (int32_t c : ConnexionsServeur()) n += LigneServeur(c).IdentUtilisateur == IdentDe(ANumeroUtilisateur);
        return n;
    }

    static constexpr TypeDetectionPairDisparu Rapide = {1, 1, 2, 3};
    int FNamespaceOrigine = -1;
    bool FDansNamespace = false;
};

TEST_F(PairDisparu, AVanishedHoldersSessionIsFreedAndItsUserComesBackFromAnotherMachine) {
    TClientServeurEssai& portable = NouveauClient();
    ASSERT_EQ(portable.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TClientServeurEssai& collegue = NouveauClient();
    ASSERT_EQ(collegue.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(portable.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);
    const int32_t fantome = ConnexionsServeur()[0];
    ASSERT_TRUE(FaireDisparaitre(fantome));

    // The same user from another machine at once: granted, while the vanished one still holds.
    TClientServeurEssai& poste = NouveauClient();
    ASSERT_EQ(poste.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const size_t notifications = collegue.Point.Nombre(u"TNotifierChangementModeExclusif");

    // The vanished connection goes as a closed one would: the mode it held is released and
    // the others are told; its user is connected once, from the new machine, and works there.
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Etat->EstModeExclusif(); }, 120));
    EXPECT_TRUE(essaitcp::Attendre([&] {
        const std::vector<int32_t> c = ConnexionsServeur();
        return std::find(c.begin(), c.end(), fantome) == c.end();
    }));
    EXPECT_EQ(ConnexionsDe(Modificateur), 1u);
    // The others, idle all that time, answered the probes from their system and stay.
    EXPECT_EQ(ConnexionsServeur().size(), 2u);
    EXPECT_TRUE(essaitcp::Attendre(
        [&] { return collegue.Point.Nombre(u"TNotifierChangementModeExclusif") > notifications; }));
    poste.Service()->Ecrire(7);
    EXPECT_EQ(Service->Valeur, 7u);
}

// The link goes while the server runs a modifying order: its answer never reaches the client.
// The order was applied once; the client's wait ends with the network's error, and its user,
// back from another machine, finds the value.
TEST_F(PairDisparu, AnOrderWhoseAnswerIsLostWithItsLinkIsAppliedOnceAndItsSenderIsTold) {
    Clients.push_back(
        std::make_unique<TClientServeurEssai>(Serveur->CommunicationTcp()->GetPortNum(), GP_Client, PVQ_TLX, &Rapide));
    TClientServeurEssai& portable = *Clients.back();
    ASSERT_EQ(portable.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const int32_t fantome = ConnexionsServeur()[0];
    bool disparu = false;
    Service->PendantEcriture = [&] { disparu = FaireDisparaitre(fantome); };
    const String refus = MessageDuRefus([&] { portable.Service()->Ecrire(7); });
    Service->PendantEcriture = nullptr;
    ASSERT_TRUE(disparu);
    EXPECT_NE(refus.find(u"perte de connexion"), String::npos) << ToUtf8(refus);
    EXPECT_EQ(Service->Valeur, 7u);
    EXPECT_EQ(std::count_if(Service->Appels.begin(), Service->Appels.end(),
                            [&](const auto& AAppel) { return AAppel.IdentConnexion == fantome; }),
              1);

    TClientServeurEssai& poste = NouveauClient();
    ASSERT_EQ(poste.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    EXPECT_EQ(poste.Service()->Lire(), 7u);
    EXPECT_TRUE(essaitcp::Attendre([&] { return ConnexionsDe(Modificateur) == 1; }, 120));
}

} // namespace
