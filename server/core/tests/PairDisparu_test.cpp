// A teacher's laptop that goes to sleep or leaves the network sends neither FIN nor RST: its
// connection only stops answering. The server must find it gone, as if it had closed, and give
// back what it held, while its user logs in again at once from another machine.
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
        tcp->DetectionPairDisparu = {1, 1, 2, 3};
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

} // namespace
