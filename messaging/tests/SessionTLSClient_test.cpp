// The TLS session driven by hand against an OpenSSL server over memory, each byte handed over
// in the chunks a network could cut: handshakes, records split or joined, long texts, client
// certificates chosen by the server's authorities, certificates that do not verify, closing.

#include "messaging/SessionTLSClient.h"
#include "messaging/tests/CertificatsEssai.h"

#include <gtest/gtest.h>

using namespace essai_certificats;

namespace {

TypeOptionsTLS OptionsEssai() {
    TypeOptionsTLS options;
    options.FichierAutorites = FromUtf8(Certificats().Fichier("autorite.pem").string());
    return options;
}

std::string Texte(const TBytes& AOctets) {
    return {AOctets.begin(), AOctets.end()};
}

// The exchange pumped between the session and the server until it ends or waits for the
// server, which has nothing more to say; the clear text the session received.
std::string Pomper(TSessionTLSClient& ASession, TServeurTLSMemoire& AServeur) {
    std::string recu;
    while (ASession.EtatEchange() != eetHorsEchange) {
        switch (ASession.EtatEchange()) {
        case eetPreteAEnvoyer: AServeur.Recevoir(ASession.DonneesChiffreesAEnvoyer()); break;
        case eetAttenteDonnees: {
            const std::vector<uint8_t> octets = AServeur.Sortie();
            if (octets.empty()) return recu;
            ASession.TraiterDonneesChiffreesRecues(octets.data(), octets.size());
            break;
        }
        case eetDonneesRecues: recu += Texte(ASession.DonneesRecuesDechiffrees()); break;
        case eetHorsEchange: break;
        }
    }
    return recu;
}

void Etablir(TSessionTLSClient& ASession, TServeurTLSMemoire& AServeur, const char* ANom = "127.0.0.1") {
    ASession.Initialiser(FromUtf8(ANom));
    ASSERT_EQ(ASession.Etat(), estInitEnCours);
    ASSERT_EQ(ASession.EtatEchange(), eetPreteAEnvoyer);
    Pomper(ASession, AServeur);
    ASSERT_EQ(ASession.Etat(), estInitialisee);
    ASSERT_TRUE(AServeur.Etabli());
}

String ErreurDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return String();
}

TEST(SessionTLSClient, HandshakeThenTextBothWaysThenCloseNotification) {
    for (const int version : {0, TLS1_2_VERSION}) {
        SCOPED_TRACE(version);
        TServeurTLSMemoire serveur(Certificats().Serveur, version);
        TSessionTLSClient session(OptionsEssai());
        Etablir(session, serveur);
        EXPECT_EQ(session.EtatEchange(), eetHorsEchange);
        EXPECT_TRUE(session.GetInfoTLS().starts_with(version ? u"Protocole : TLSv1.2 / " : u"Protocole : TLSv1.3 / "))
            << ToUtf8(session.GetInfoTLS());
        EXPECT_EQ(session.GetInfoTLS().find(u"non vérifié"), String::npos);

        const std::string commande = "EHLO client\r\n";
        serveur.Recevoir(session.ChiffrerDonnees(reinterpret_cast<const uint8_t*>(commande.data()), commande.size()));
        EXPECT_EQ(serveur.Clair, commande);
        serveur.Ecrire("250 ok\r\n");
        session.UnMessageDoitArriver();
        EXPECT_EQ(Pomper(session, serveur), "250 ok\r\n");

        session.Finaliser();
        EXPECT_EQ(session.Etat(), estFinalEnCours);
        EXPECT_EQ(session.EtatEchange(), eetPreteAEnvoyer);
        serveur.Recevoir(session.DonneesChiffreesAEnvoyer());
        EXPECT_TRUE(serveur.FermeParClient);
        EXPECT_EQ(session.Etat(), estFinalisee);
        EXPECT_EQ(session.EtatEchange(), eetHorsEchange);
    }
}

TEST(SessionTLSClient, RecordsSplitOrJoinedInAnyChunk) {
    // A handshake flight split in two receives waits for its end.
    {
        TServeurTLSMemoire serveur(Certificats().Serveur);
        TSessionTLSClient session(OptionsEssai());
        session.Initialiser(u"127.0.0.1");
        serveur.Recevoir(session.DonneesChiffreesAEnvoyer());
        const std::vector<uint8_t> vol = serveur.Sortie();
        ASSERT_GT(vol.size(), 100u);
        session.TraiterDonneesChiffreesRecues(vol.data(), 50);
        EXPECT_EQ(session.EtatEchange(), eetAttenteDonnees);
        EXPECT_EQ(session.Etat(), estInitEnCours);
        session.TraiterDonneesChiffreesRecues(vol.data() + 50, vol.size() - 50);
        EXPECT_EQ(session.EtatEchange(), eetPreteAEnvoyer);
        Pomper(session, serveur);
        EXPECT_EQ(session.Etat(), estInitialisee);
    }
    // The server's Finished and its first record in one chunk: the text is ready at once.
    {
        TServeurTLSMemoire serveur(Certificats().Serveur, TLS1_2_VERSION);
        TSessionTLSClient session(OptionsEssai());
        session.Initialiser(u"127.0.0.1");
        serveur.Recevoir(session.DonneesChiffreesAEnvoyer());
        std::vector<uint8_t> vol = serveur.Sortie();
        session.TraiterDonneesChiffreesRecues(vol.data(), vol.size());
        ASSERT_EQ(session.EtatEchange(), eetPreteAEnvoyer);
        serveur.Recevoir(session.DonneesChiffreesAEnvoyer());
        ASSERT_TRUE(serveur.Etabli());
        serveur.Ecrire("220 smtp.example ESMTP\r\n");
        vol = serveur.Sortie();
        session.TraiterDonneesChiffreesRecues(vol.data(), vol.size());
        EXPECT_EQ(session.Etat(), estInitialisee);
        ASSERT_EQ(session.EtatEchange(), eetDonneesRecues);
        EXPECT_EQ(Texte(session.DonneesRecuesDechiffrees()), "220 smtp.example ESMTP\r\n");
    }
    // Two records in one chunk, then a record cut in two.
    {
        TServeurTLSMemoire serveur(Certificats().Serveur);
        TSessionTLSClient session(OptionsEssai());
        Etablir(session, serveur);
        serveur.Ecrire("250-premier\r\n");
        serveur.Ecrire("250 second\r\n");
        std::vector<uint8_t> chunk = serveur.Sortie();
        session.UnMessageDoitArriver();
        session.TraiterDonneesChiffreesRecues(chunk.data(), chunk.size());
        ASSERT_EQ(session.EtatEchange(), eetDonneesRecues);
        EXPECT_EQ(Texte(session.DonneesRecuesDechiffrees()), "250-premier\r\n250 second\r\n");
        serveur.Ecrire("354 suite\r\n");
        chunk = serveur.Sortie();
        session.UnMessageDoitArriver();
        session.TraiterDonneesChiffreesRecues(chunk.data(), 7);
        EXPECT_EQ(session.EtatEchange(), eetAttenteDonnees);
        session.TraiterDonneesChiffreesRecues(chunk.data() + 7, chunk.size() - 7);
        ASSERT_EQ(session.EtatEchange(), eetDonneesRecues);
        EXPECT_EQ(Texte(session.DonneesRecuesDechiffrees()), "354 suite\r\n");
    }
}

TEST(SessionTLSClient, ALongTextGoesAsSeveralRecords) {
    TServeurTLSMemoire serveur(Certificats().Serveur);
    TSessionTLSClient session(OptionsEssai());
    Etablir(session, serveur);
    std::string texte(40000, 'a');
    for (size_t i = 0; i < texte.size(); ++i) texte[i] = char('a' + i % 26);
    const TBytes records = session.ChiffrerDonnees(reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
    // Three records at most 16384 clear bytes each: each a 5-byte header.
    ASSERT_GT(records.size(), texte.size() + 3 * 5);
    EXPECT_EQ(records[0], 0x17);
    serveur.Recevoir(records);
    EXPECT_EQ(serveur.Clair, texte);
    EXPECT_TRUE(session.ChiffrerDonnees(nullptr, 0).empty());
}

TEST(SessionTLSClient, AClientCertificateGoesOnlyToAServerAcceptingItsAuthority) {
    const auto& c = Certificats();
    struct Cas {
        const char* nom;
        const char* pkcs12; // null: none
        bool exige;
        const char* presente; // the common name the server saw; null: it refused the session
    } cas[] = {
        {"certificate of an accepted authority", "client.p12", true, "Client Essai"},
        {"no certificate, none required", nullptr, false, ""},
        {"certificate of another authority, none required", "client-etranger.p12", false, ""},
        {"no certificate, one required", nullptr, true, nullptr},
        {"certificate of another authority, one required", "client-etranger.p12", true, nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        TServeurTLSMemoire serveur(c.Serveur, 0, &c.AutoriteClients, k.exige);
        TypeOptionsTLS options = OptionsEssai();
        if (k.pkcs12) {
            options.FichierCertificatClient = FromUtf8(c.Fichier(k.pkcs12).string());
            options.MotDePasseCertificatClient = u"secret-p12";
        }
        TSessionTLSClient session(options);
        session.Initialiser(u"127.0.0.1");
        const String erreur = ErreurDe([&] {
            Pomper(session, serveur);
            // The server's refusal arrives with the first reply.
            serveur.Ecrire("220 ok\r\n");
            session.UnMessageDoitArriver();
            Pomper(session, serveur);
        });
        if (k.presente) {
            EXPECT_EQ(erreur, u"");
            EXPECT_EQ(serveur.CertificatClient(), k.presente);
        } else {
            EXPECT_EQ(erreur, u"Impossible de trouver un certificat client pour poursuivre l'échange TLS - "
                              u"Autorité de certification : CN=Autorite Clients");
        }
    }
}

TEST(SessionTLSClient, AServerCertificateThatDoesNotVerifyEndsTheHandshakeUnlessLetThrough) {
    const auto& c = Certificats();
    struct Cas {
        const char* nom;
        const TIdentite* identite;
        const char* cible;
        const char* raison;
    } cas[] = {
        {"unknown authority", &c.AutoSigne, "127.0.0.1", "self-signed certificate"},
        {"another name", &c.AutreNom, "smtp.essai", "hostname mismatch"},
        {"another address", &c.Serveur, "127.0.0.2", "IP address mismatch"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        {
            TServeurTLSMemoire serveur(*k.identite);
            TSessionTLSClient session(OptionsEssai());
            session.Initialiser(FromUtf8(k.cible));
            const String erreur = ErreurDe([&] { Pomper(session, serveur); });
            EXPECT_TRUE(erreur.starts_with(u"Impossible de sécuriser l'échange avec TLS (0x")) << ToUtf8(erreur);
            EXPECT_NE(erreur.find(u"certificat du serveur non vérifié : " + FromUtf8(k.raison)), String::npos)
                << ToUtf8(erreur);
            EXPECT_NE(session.Etat(), estInitialisee);
        }
        TServeurTLSMemoire serveur(*k.identite);
        TypeOptionsTLS options = OptionsEssai();
        options.AccepterCertificatNonVerifie = true;
        TSessionTLSClient session(options);
        Etablir(session, serveur, k.cible);
        EXPECT_NE(session.GetInfoTLS().find(u"Certificat non vérifié : " + FromUtf8(k.raison)), String::npos)
            << ToUtf8(session.GetInfoTLS());
    }
    // The name the certificate names verifies (the address does in every other test).
    TServeurTLSMemoire serveur(c.Serveur);
    TSessionTLSClient session(OptionsEssai());
    Etablir(session, serveur, "smtp.essai");
}

TEST(SessionTLSClient, ThePeersCloseNotificationEndsTheSessionAfterItsLastText) {
    TServeurTLSMemoire serveur(Certificats().Serveur);
    TSessionTLSClient session(OptionsEssai());
    Etablir(session, serveur);
    serveur.Ecrire("221 au revoir\r\n");
    serveur.Fermer();
    const std::vector<uint8_t> chunk = serveur.Sortie();
    session.UnMessageDoitArriver();
    session.TraiterDonneesChiffreesRecues(chunk.data(), chunk.size());
    EXPECT_EQ(session.Etat(), estFinalisee);
    ASSERT_EQ(session.EtatEchange(), eetDonneesRecues);
    EXPECT_EQ(Texte(session.DonneesRecuesDechiffrees()), "221 au revoir\r\n");
    EXPECT_EQ(session.EtatEchange(), eetHorsEchange);
    // Nothing more can be sent; an abandoned handshake is in error.
    EXPECT_THROW(session.ChiffrerDonnees(reinterpret_cast<const uint8_t*>("x"), 1), Exception);
    TSessionTLSClient autre(OptionsEssai());
    autre.Initialiser(u"127.0.0.1");
    autre.Abandonner();
    EXPECT_EQ(autre.Etat(), estErreur);
    EXPECT_EQ(autre.EtatEchange(), eetHorsEchange);
}

} // namespace
