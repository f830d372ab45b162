// The real server executable end to end, on loopback ports: a first run creates its base and
// user base and takes the super user's password from its file; then clients made of the
// project's client-side classes discover it over UDP, identify, answer the challenge, switch to
// enciphered frames and log in; one creates a row of the base-operation log through its service,
// the other receives the change; a wrong password is refused and penalised; after SIGTERM and a
// restart the row is in the base, replayed from its journal.

#include "app/tests/ServeurReel.h"

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)
TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

using namespace essai_reel;

TEST_F(ServeurBoutEnBout, ClientsDiscoverLogInShareAChangeAndTheChangeOutlivesARestart) {
    const fs::path base = Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "BaseServeur.tlx";
    uint32_t cree = 0;
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        EXPECT_TRUE(fs::exists(base)) << "the first run creates the start base";

        // Both clients discover it over UDP.
        TDecouverteUdpBoutEnBout decouvertes[2];
        for (TDecouverteUdpBoutEnBout& decouverte : decouvertes) {
            ASSERT_TRUE(decouverte.Demander(PortUdp));
            ASSERT_TRUE(essaitcp::Attendre([&] { return !decouverte.Serveurs.empty(); }));
            EXPECT_EQ(decouverte.Serveurs.front(), PortUdp);
        }

        // Identification, challenge, enciphered frames and log-in, for two clients.
        TClientServeurEssai& auteur = NouveauClient();
        TClientServeurEssai& lecteur = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);

        // One creates a row through the base's service; the other receives the change.
        const size_t recusAvant = lecteur.Point.OrdresRecus.size();
        JournalBase(auteur)->Creer(IBO_ImportSCO, cree);
        EXPECT_NE(cree, 0u);
        EXPECT_TRUE(essaitcp::Attendre([&] { return lecteur.Point.OrdresRecus.size() > recusAvant; }));

        // A wrong password: the challenge's answer is refused, the log-in too, and each failure
        // costs its address points; at the third the address is blacklisted, and the security
        // journal says so.
        TClientServeurEssai& intrus = NouveauClient();
        EXPECT_EQ(intrus.Identifier(u"SPR", u"pas le bon"), 0);
        EXPECT_EQ(intrus.Authentifier(), MotDePasseIncorrect);
        EXPECT_EQ(intrus.Login(DemandeModif).first, NonAutorise);
        EXPECT_FALSE(JournalContient("Blacklistage"));
        for (int i = 0; i < 2; ++i) {
            intrus.Identifier(u"SPR", u"pas le bon");
            EXPECT_EQ(intrus.Authentifier(), MotDePasseIncorrect);
        }
        EXPECT_TRUE(essaitcp::Attendre([&] { return JournalContient("\"Sécurité\", \"Informations\", \"Blacklistage\""); }, 10));

        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    // The restarted server serves the base, the row replayed from its journal.
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    const fs::path copie = Dossier / "copie.tlx";
    fs::copy_file(base, copie);
    TCoupleBrvEssai lue;
    lue.Lire(FromUtf8(copie.string()));
    EXPECT_NE(lue.BaseXi->Informations->NumeroDeIdent(cree), 0u);
    EXPECT_EQ(serveur.Arreter(), 0);
}

// Under systemd the unit reports ready once the launch has put the base in service: both
// listeners answer by then, and the status says where.
TEST_F(ServeurBoutEnBout, UnderSystemdReadyComesOnceBothListenersAreUp) {
    const std::string chemin = (Dossier / "notify").string();
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, chemin.c_str(), sizeof a.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);

    TProcessusServeurBoutEnBout serveur(Dossier, chemin);
    pollfd p{fd, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 30000), 1);
    char b[1024];
    const ssize_t n = recv(fd, b, sizeof b, 0);
    ASSERT_GT(n, 0);
    const std::string pret(b, size_t(n));
    EXPECT_EQ(pret, "READY=1\nSTATUS=" + LigneEnService());

    const int tcp = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    s.sin_port = htons(PortTcp);
    EXPECT_EQ(connect(tcp, reinterpret_cast<sockaddr*>(&s), sizeof s), 0);
    close(tcp);
    TDecouverteUdpBoutEnBout decouverte;
    ASSERT_TRUE(decouverte.Demander(PortUdp));
    EXPECT_TRUE(essaitcp::Attendre([&] { return !decouverte.Serveurs.empty(); }));

    EXPECT_EQ(serveur.Arreter(), 0);
    close(fd);
}

// A user-base file that cannot be opened ends the start without a message of its own: the
// journal holds the launch and the stop, and nothing listens.
TEST_F(ServeurBoutEnBout, AUserBaseThatCannotBeOpenedEndsTheStart) {
    fs::create_directories(Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "Tlx2012.profils");
    TProcessusServeurBoutEnBout serveur(Dossier);
    EXPECT_EQ(serveur.Ligne(), "");
    EXPECT_EQ(WEXITSTATUS(serveur.Arreter()), 1);
    EXPECT_TRUE(JournalContient("\"Lancement application\""));
    EXPECT_TRUE(JournalContient("\"Arrêt application\""));
    EXPECT_FALSE(fs::exists(Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "BaseServeur.tlx"));
}
