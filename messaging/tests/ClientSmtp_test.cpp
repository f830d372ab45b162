// The SMTP client against servers started by the test on the loopback: aiosmtpd (Python) with
// STARTTLS or TLS from the first byte, and, for what a real server does not do on demand, a
// scripted server that cuts its replies where a test wants them or says nothing.

#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/Format.h"
#include "messaging/ClientSmtp.h"
#include "messaging/ObjetMime.h"
#include "messaging/tests/CertificatsEssai.h"
#include "messaging/tests/PythonEssai.h"
#include "messaging/tests/ServeurSmtpBrutEssai.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <tuple>

using namespace essai_certificats;
using essai_smtp::TServeurBrut;

namespace {

constexpr const char* cMotDePasseSmtp = "Mot de passe très secret!";

String Base64Essai(const std::string& AOctets) {
    return FromUtf8(QByteArray::fromStdString(AOctets).toBase64().toStdString());
}

String ErreurSmtp(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return String();
}

// A server that greets and then sends continuation lines ("220-...") without end, one each
// APauseMs, until the client leaves or ADureeMaxMs passed; the bytes it could send.
class TServeurSansFin {
public:
    TServeurSansFin(int APauseMs, int ADureeMaxMs) {
        FEcoute = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t t = sizeof a;
        getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &t);
        Port = ntohs(a.sin_port);
        listen(FEcoute, 4);
        FFil = std::thread([this, APauseMs, ADureeMaxMs] {
            const int c = accept(FEcoute, nullptr, nullptr);
            if (c < 0) return;
            const std::string ligne = "220-" + std::string(70, 'x') + "\r\n";
            const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADureeMaxMs);
            while (std::chrono::steady_clock::now() < fin) {
                if (APauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(APauseMs));
                const ssize_t n = send(c, ligne.data(), ligne.size(), MSG_NOSIGNAL);
                if (n <= 0) break;
                Envoyes += size_t(n);
            }
            close(c);
        });
    }
    ~TServeurSansFin() {
        shutdown(FEcoute, SHUT_RDWR);
        if (FFil.joinable()) FFil.join();
        close(FEcoute);
    }
    uint16_t Port = 0;
    std::atomic<size_t> Envoyes{0};

private:
    int FEcoute = -1;
    std::thread FFil;
};

class ClientSmtp : public ::testing::Test {
protected:
    void SetUp() override {
        Dossier = fs::temp_directory_path() / ("tlx-smtp-" + std::to_string(getpid()));
        fs::remove_all(Dossier);
        fs::create_directories(Dossier);
        Traceur.SetOnTraceChangeEvent([this](TCustomTraceur*, const String& ATexte) {
            Trace += ATexte.ends_with(u"\r\n") ? ATexte.substr(0, ATexte.size() - 2) + u"\n" : ATexte + u"\n";
        });
    }
    void TearDown() override {
        Serveur.reset();
        fs::remove_all(Dossier);
    }

    // The Python server with those arguments; false when it did not start.
    bool Demarrer(std::vector<std::string> AArguments) {
        AArguments.insert(AArguments.begin(), {TLX_TEST_DATA "/tests/data/serveur_smtp.py", "--journal",
                                               (Dossier / "journal").string(), "--dossier", Dossier.string()});
        Serveur = std::make_unique<essai_python::TProcessusPython>(AArguments);
        const std::string ligne = Serveur->Ligne();
        if (!ligne.starts_with("PORT ")) return false;
        Port = uint16_t(std::stoi(ligne.substr(5)));
        return true;
    }
    std::vector<std::string> Journal() const {
        std::ifstream f(Dossier / "journal");
        std::vector<std::string> lignes;
        for (std::string l; std::getline(f, l);) lignes.push_back(l);
        return lignes;
    }
    std::string Message(int ANumero) const {
        std::ifstream f(Dossier / ("message" + std::to_string(ANumero) + ".eml"), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    TypeParametresSmtp Parametres(uint16_t APort) const {
        TypeParametresSmtp p = ParametresSmtpParDefaut();
        p.Confirmes = true;
        p.NomServeur = u"127.0.0.1";
        p.PortIpServeur = APort;
        p.NomExpediteur = u"Vie scolaire";
        p.AdresseExpediteur = u"vs@example.org";
        p.TimeOut = 10000;
        return p;
    }
    // A session the parameters leave in clear (the servers of these tests that offer no TLS).
    TypeParametresSmtp ParametresEnClair(uint16_t APort) const {
        TypeParametresSmtp p = Parametres(APort);
        p.IgnorerStartTls = true;
        return p;
    }
    TypeParametresSmtp ParametresAuthentifies(uint16_t APort) const {
        TypeParametresSmtp p = Parametres(APort);
        p.AvecAuthentification = true;
        p.Identifiant.DeChaine(u"marie");
        p.MotDePasse.DeChaine(FromUtf8(cMotDePasseSmtp));
        return p;
    }
    std::unique_ptr<TClientSmtp> Client(const TypeParametresSmtp& AParametres) {
        auto client = std::make_unique<TClientSmtp>(AParametres, nullptr, &Traceur);
        client->OptionsTLS().FichierAutorites = FromUtf8(Certificats().Fichier("autorite.pem").string());
        return client;
    }
    static std::unique_ptr<TCourrierHtml> Courrier(const String& ATitre, const String& AHtml) {
        auto c = std::make_unique<TCourrierHtml>(u"----=_Separateur_42");
        c->SetTitre(ATitre);
        c->SetDateRfc822(u"Tue, 05 Mar 2024 14:07:09 +0100");
        c->SetNomMailer(u"Tlx");
        c->SetIdentifiant(u"essai@tlx.example");
        c->SetContenuHtml(AHtml);
        return c;
    }
    // No secret of the account in the trace nor in the server's journal.
    void VerifierSansSecret() {
        const std::string secret = cMotDePasseSmtp;
        const std::string trace = ToUtf8(Trace);
        std::string journal;
        for (const std::string& l : Journal()) journal += l + "\n";
        for (const std::string& texte : {trace, journal}) {
            EXPECT_EQ(texte.find(secret), std::string::npos);
            EXPECT_EQ(texte.find(ToUtf8(Base64Essai(secret))), std::string::npos);
            EXPECT_EQ(texte.find(ToUtf8(Base64Essai("marie"))), std::string::npos);
        }
    }

    fs::path Dossier;
    std::unique_ptr<essai_python::TProcessusPython> Serveur;
    uint16_t Port = 0;
    TCustomTraceur Traceur;
    String Trace;
};

TEST_F(ClientSmtp, StartTlsAuthenticatesAndSendsMailsAsTheyWereBuilt) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer({"--mode", "starttls", "--certificat", Certificats().Fichier("serveur.pem").string(), "--ident",
                          "ESMTP Essai", "--refuser", "b@example.org", "--identifiant", "marie", "--mot-de-passe",
                          cMotDePasseSmtp}));
    const TypeParametresSmtp p = ParametresAuthentifies(Port);
    auto client = Client(p);
    client->DebutSessionSmtp();
    EXPECT_TRUE(client->ESmtp());
    EXPECT_EQ(client->SessionTLS().Etat(), estInitialisee);

    auto premier = Courrier(u"Bulletins été", u"<html><body>\r\n.Une ligne qui commence par un point\r\n.\r\n..deux\r\n"
                                              u"</body></html>");
    premier->AjouterDestinataire(u"Anne <a@example.org>", TypeDestinataire::Direct);
    TMemoryStream piece;
    std::string octets(5000, '\0');
    for (size_t i = 0; i < octets.size(); ++i) octets[i] = char(i * 7);
    piece.WriteBuffer(octets.data(), int32_t(octets.size()));
    premier->AjouterPieceJointe(&piece, u"bulletin.pdf");
    const String texte = premier->EntetesEtContenu(p);
    client->Envoyer(texte, premier->AdressesDestinataires());

    // The second of three recipients is refused: the message goes to the two others, the
    // refused one is told with the server's reason.
    const std::vector<String> trois = {u"c@example.org", u"b@example.org", u"d@example.org"};
    client->Envoyer(texte, trois);
    ASSERT_EQ(client->DestinatairesRefuses().size(), 1u);
    EXPECT_EQ(client->DestinatairesRefuses()[0].Adresse, u"b@example.org");
    EXPECT_EQ(client->DestinatairesRefuses()[0].Motif,
              u"Echec de l'échange SMTP. Message du serveur : 550 5.1.1 Destinataire inconnu\r\n");
    // Every recipient refused: the message fails, naming them.
    const std::vector<String> refuse = {u"b@example.org"};
    const String erreur = ErreurSmtp([&] { client->Envoyer(texte, refuse); });
    EXPECT_EQ(erreur, u"Le courrier électronique n'a pas pu être délivré à b@example.org.\r\n"
                      u"Echec de l'échange SMTP. Message du serveur : 550 5.1.1 Destinataire inconnu\r\n");
    EXPECT_TRUE(client->DestinatairesRefuses().empty());
    client->Envoyer(texte, std::vector<String>{u"e@example.org"});
    EXPECT_TRUE(client->DestinatairesRefuses().empty());
    client->FinSessionSmtp();
    EXPECT_EQ(client->SessionTLS().Etat(), estFinalisee);

    EXPECT_EQ(Message(1), ToUtf8(texte));
    EXPECT_NE(Message(1).find("\r\n.Une ligne qui commence par un point\r\n.\r\n..deux\r\n"), std::string::npos);
    EXPECT_EQ(Message(2), ToUtf8(texte));
    EXPECT_EQ(Message(3), ToUtf8(texte));
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "EHLO", "EHLO", "AUTH marie ok", "MAIL vs@example.org TLS", "RCPT a@example.org",
                             "DATA 1 a@example.org", "RSET", "MAIL vs@example.org TLS", "RCPT c@example.org",
                             "RCPT b@example.org refused", "RCPT d@example.org",
                             "DATA 2 c@example.org d@example.org", "RSET", "MAIL vs@example.org TLS", "RCPT b@example.org refused", "RSET",
                             "MAIL vs@example.org TLS", "RCPT e@example.org", "DATA 3 e@example.org"}));
    EXPECT_NE(Trace.find(u">> STARTTLS\n"), String::npos);
    EXPECT_NE(Trace.find(u"Info TLS : Protocole : TLSv1.3"), String::npos);
    EXPECT_NE(Trace.find(u">> AUTH LOGIN\n"), String::npos) << ToUtf8(Trace);
    // The identifier's and the password's lines, masked.
    const size_t masque = Trace.find(u">> ********\n");
    ASSERT_NE(masque, String::npos);
    EXPECT_NE(Trace.find(u">> ********\n", masque + 1), String::npos);
    EXPECT_NE(Trace.find(u"<< 235 2.7.0 Authentication successful\n"), String::npos);
    EXPECT_NE(Trace.find(u">> QUIT\n"), String::npos);
    VerifierSansSecret();
}

TEST_F(ClientSmtp, ImplicitTlsFromTheFirstByte) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer({"--mode", "implicite", "--certificat", Certificats().Fichier("serveur.pem").string(),
                          "--ident", "ESMTP Essai", "--identifiant", "marie", "--mot-de-passe", cMotDePasseSmtp}));
    TypeParametresSmtp p = ParametresAuthentifies(Port);
    p.TLSImplicite = true;
    auto client = Client(p);
    client->DebutSessionSmtp();
    auto courrier = Courrier(u"Implicite", u"<p>TLS</p>");
    courrier->AjouterDestinataire(u"a@example.org", TypeDestinataire::Direct);
    const String texte = courrier->EntetesEtContenu(p);
    client->Envoyer(texte, courrier->AdressesDestinataires());
    client->FinSessionSmtp();
    EXPECT_EQ(Message(1), ToUtf8(texte));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"EHLO", "AUTH marie ok", "MAIL vs@example.org TLS",
                                                   "RCPT a@example.org", "DATA 1 a@example.org"}));
    // The handshake comes before the greeting.
    EXPECT_TRUE(Trace.starts_with(u"(Négociation TLS)\n")) << ToUtf8(Trace);
    EXPECT_EQ(Trace.find(u"STARTTLS"), String::npos);
    VerifierSansSecret();
}

// A greeting without "ESMTP" gets HELO only when nothing is asked of the server: with STARTTLS
// asked the client says EHLO, and the mail goes out under TLS.
TEST_F(ClientSmtp, AGreetingWithoutEsmtpGetsHeloOnlyWhenTlsIsNotAsked) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    const struct {
        bool EnClair;
        std::vector<std::string> Journal;
    } cas[] = {
        {false, {"EHLO", "EHLO", "MAIL vs@example.org TLS", "RCPT a@example.org", "DATA 1 a@example.org"}},
        {true, {"HELO", "MAIL vs@example.org", "RCPT a@example.org", "DATA 1 a@example.org"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.EnClair);
        fs::remove(Dossier / "journal");
        ASSERT_TRUE(Demarrer({"--mode", "starttls", "--certificat", Certificats().Fichier("serveur.pem").string()}));
        TypeParametresSmtp p = Parametres(Port);
        p.IgnorerStartTls = c.EnClair;
        auto client = Client(p);
        client->DebutSessionSmtp();
        EXPECT_FALSE(client->ESmtp());
        EXPECT_EQ(client->SessionTLS().Etat() == estInitialisee, !c.EnClair);
        client->Envoyer(u"Subject: x\r\n\r\ncorps\r\n", std::vector<String>{u"a@example.org"});
        client->FinSessionSmtp();
        EXPECT_EQ(Journal(), c.Journal);
        EXPECT_EQ(Message(1), "Subject: x\r\n\r\ncorps\r\n");
        Serveur.reset();
    }
}

// STARTTLS asked of a server that does not offer it (its greeting without "ESMTP" or not): EHLO,
// then nothing but QUIT; no mail, no account goes out in clear.
TEST_F(ClientSmtp, StartTlsAskedOfAServerThatDoesNotOfferItSendsNothingInClear) {
    for (const char* accueil : {"220 mail.test ready\r\n", "220 mail.test ESMTP\r\n"}) {
        SCOPED_TRACE(accueil);
        TServeurBrut serveur({{false, {{accueil, 0}}},
                              {true, {{"250-mail.test\r\n250-AUTH LOGIN PLAIN\r\n250 8BITMIME\r\n", 0}}},
                              {true, {{"221 bye\r\n", 0}}}});
        TypeParametresSmtp p = ParametresAuthentifies(serveur.Port);
        p.AuthentificationSansTLS = true;
        auto client = Client(p);
        EXPECT_EQ(ErreurSmtp([&] { client->DebutSessionSmtp(); }), SStartTlsNonPropose);
        client->FinSessionSmtp();
        const std::vector<std::string> commandes = serveur.Commandes();
        ASSERT_EQ(commandes.size(), 2u) << ::testing::PrintToString(commandes);
        EXPECT_TRUE(commandes[0].starts_with("EHLO ")) << commandes[0];
        EXPECT_EQ(commandes[1], "QUIT");
    }
}

// AUTH LOGIN goes only to a server whose EHLO reply offers it; a greeting without "ESMTP" still
// gets EHLO when authentication is asked, since HELO's reply offers nothing.
TEST_F(ClientSmtp, AuthIsSentOnlyToAServerThatOffersIt) {
    const struct {
        const char* Accueil;
        const char* Ehlo;
        bool Auth;
    } cas[] = {
        {"220 mail.test ESMTP\r\n", "250-mail.test\r\n250 AUTH LOGIN PLAIN\r\n", true},
        {"220 mail.test ready\r\n", "250-mail.test\r\n250-auth=login\r\n250 HELP\r\n", true},
        {"220 mail.test ESMTP\r\n", "250-mail.test\r\n250 HELP\r\n", false},
        {"220 mail.test ESMTP\r\n", "250-mail.test\r\n250-AUTH PLAIN CRAM-MD5\r\n250 X-LOGIN\r\n", false},
        {"220 mail.test ESMTP\r\n", "250-mail.test AUTH LOGIN\r\n250 HELP\r\n", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Ehlo);
        std::vector<TServeurBrut::TEtape> etapes = {{false, {{c.Accueil, 0}}}, {true, {{c.Ehlo, 0}}}};
        if (c.Auth)
            etapes.insert(etapes.end(), {{true, {{"334 VXNlcm5hbWU6\r\n", 0}}},
                                         {true, {{"334 UGFzc3dvcmQ6\r\n", 0}}},
                                         {true, {{"235 ok\r\n", 0}}}});
        etapes.push_back({true, {{"221 bye\r\n", 0}}});
        TServeurBrut serveur(etapes);
        TypeParametresSmtp p = ParametresAuthentifies(serveur.Port);
        p.IgnorerStartTls = true;
        p.AuthentificationSansTLS = true;
        auto client = Client(p);
        EXPECT_EQ(ErreurSmtp([&] { client->DebutSessionSmtp(); }), c.Auth ? String() : String(SAuthentificationNonProposee));
        client->FinSessionSmtp();
        const std::vector<std::string> commandes = serveur.Commandes();
        ASSERT_EQ(commandes.size(), c.Auth ? 5u : 2u) << ::testing::PrintToString(commandes);
        EXPECT_TRUE(commandes[0].starts_with("EHLO ")) << commandes[0];
        EXPECT_EQ(commandes[1], c.Auth ? "AUTH LOGIN" : "QUIT");
    }
}

TEST_F(ClientSmtp, StartTlsOfferedButSetToBeIgnoredIsNeverSent) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer({"--mode", "starttls", "--certificat", Certificats().Fichier("serveur.pem").string(), "--ident",
                          "ESMTP Essai"}));
    TypeParametresSmtp p = Parametres(Port);
    p.IgnorerStartTls = true;
    auto client = Client(p);
    client->DebutSessionSmtp();
    EXPECT_TRUE(client->ESmtp());
    client->Envoyer(u"Subject: x\r\n\r\ncorps\r\n", std::vector<String>{u"a@example.org"});
    client->FinSessionSmtp();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"EHLO", "MAIL vs@example.org", "RCPT a@example.org",
                                                   "DATA 1 a@example.org"}));
    EXPECT_EQ(Trace.find(u">> STARTTLS"), String::npos) << ToUtf8(Trace);
}

TEST_F(ClientSmtp, AuthenticationWithoutTlsIsRefusedUnlessAllowed) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer({"--ident", "ESMTP Essai", "--identifiant", "marie", "--mot-de-passe", cMotDePasseSmtp,
                          "--auth-sans-tls"}));
    TypeParametresSmtp p = ParametresAuthentifies(Port);
    p.IgnorerStartTls = true;
    {
        auto client = Client(p);
        EXPECT_EQ(ErreurSmtp([&] { client->DebutSessionSmtp(); }), SAuthentificationSansTLS);
        client->FinSessionSmtp();
    }
    EXPECT_EQ(Journal(), std::vector<std::string>{"EHLO"});
    EXPECT_EQ(Trace.find(u">> AUTH"), String::npos);
    p.AuthentificationSansTLS = true;
    auto client = Client(p);
    client->Tester();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"EHLO", "EHLO", "AUTH marie ok", "MAIL vs@example.org"}));
    VerifierSansSecret();
}

TEST_F(ClientSmtp, ACertificateThatDoesNotVerifyEndsTheSessionBeforeAuth) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    struct Cas {
        const char* nom;
        const char* certificat;
        bool autorite; // the test authority trusted
        const char* raison;
    } cas[] = {
        {"unknown authority", "serveur.pem", false, "unable to get local issuer certificate"},
        {"another name", "autre-nom.pem", true, "IP address mismatch"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        fs::remove(Dossier / "journal");
        ASSERT_TRUE(Demarrer({"--mode", "starttls", "--certificat", Certificats().Fichier(k.certificat).string(),
                              "--ident", "ESMTP Essai", "--identifiant", "marie", "--mot-de-passe", cMotDePasseSmtp}));
        for (const bool accepter : {false, true}) {
            auto client = Client(ParametresAuthentifies(Port));
            if (!k.autorite) client->OptionsTLS().FichierAutorites.clear();
            client->OptionsTLS().AccepterCertificatNonVerifie = accepter;
            const String erreur = ErreurSmtp([&] { client->DebutSessionSmtp(); });
            client->FinSessionSmtp();
            if (accepter) {
                EXPECT_EQ(erreur, u"");
            } else {
                EXPECT_NE(erreur.find(u"certificat du serveur non vérifié : " + FromUtf8(k.raison)), String::npos)
                    << ToUtf8(erreur);
            }
        }
        // The refused session ended after EHLO: neither AUTH nor a second EHLO reached the server.
        EXPECT_EQ(Journal(), (std::vector<std::string>{"EHLO", "EHLO", "EHLO", "AUTH marie ok"}));
        Serveur.reset();
    }
}

// What a reply to RCPT TO means for the mail: a recipient forwarded (251) is one reached, one
// refused for now or for good is set aside while the others get the mail, and a server that
// closes (421) ends the mail before any other recipient is asked.
TEST_F(ClientSmtp, EachReplyToARecipientDecidesForHimAlone) {
    const struct {
        const char* ReponseA;
        bool Ferme;
        std::vector<String> Refuses;
        bool Envoye;
    } cas[] = {
        {"251 2.1.5 User not local; will forward\r\n", false, {}, true},
        {"452 4.5.3 Too many recipients\r\n", false, {u"a@example.org"}, true},
        {"421 4.3.2 Service shutting down\r\n", true, {}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ReponseA);
        std::vector<TServeurBrut::TEtape> etapes = {{false, {{"220 mail.test ESMTP\r\n", 0}}},
                                                    {true, {{"250 mail.test\r\n", 0}}},
                                                    {true, {{"250 2.1.0 Ok\r\n", 0}}},
                                                    {true, {{c.ReponseA, 0}}, false, 0, c.Ferme}};
        if (!c.Ferme) {
            etapes.push_back({true, {{"250 2.1.5 Ok\r\n", 0}}});
            etapes.push_back({true, {{"354 End data with <CR><LF>.<CR><LF>\r\n", 0}}});
            etapes.push_back({false, {{"250 2.0.0 Ok: queued\r\n", 0}}, true});
            etapes.push_back({true, {{"221 bye\r\n", 0}}});
        }
        TServeurBrut serveur(etapes);
        auto client = Client(ParametresEnClair(serveur.Port));
        client->DebutSessionSmtp();
        const String erreur =
            ErreurSmtp([&] { client->Envoyer(u"x\r\n", std::vector<String>{u"a@example.org", u"b@example.org"}); });
        std::vector<String> refuses;
        for (const auto& r : client->DestinatairesRefuses()) refuses.push_back(r.Adresse);
        EXPECT_EQ(refuses, c.Refuses);
        EXPECT_EQ(erreur.empty(), c.Envoye) << ToUtf8(erreur);
        client->FinSessionSmtp();
        const std::vector<std::string> commandes = serveur.Commandes();
        const bool donnees = std::find(commandes.begin(), commandes.end(), "<data>") != commandes.end();
        EXPECT_EQ(donnees, c.Envoye) << ::testing::PrintToString(commandes);
        EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "RCPT TO: <b@example.org>"), c.Ferme ? 0 : 1);
    }
}

TEST_F(ClientSmtp, AnAddressTheServerWouldReadOtherwiseReachesNoServer) {
    TServeurBrut serveur({{false, {{"220 mail.test ESMTP\r\n", 0}}},
                          {true, {{"250 mail.test\r\n", 0}}},
                          {true, {{"221 bye\r\n", 0}}}});
    auto client = Client(ParametresEnClair(serveur.Port));
    client->DebutSessionSmtp();
    const String erreur =
        ErreurSmtp([&] { client->Envoyer(u"x\r\n", std::vector<String>{u"a@example.org", u"b@x>\r\nRCPT TO:<c@x"}); });
    EXPECT_EQ(erreur, u"Adresse refusée : elle contient un saut de ligne (b@x>\\r\\nRCPT TO:<c@x).");
    client->FinSessionSmtp();
    const std::vector<std::string> commandes = serveur.Commandes();
    ASSERT_EQ(commandes.size(), 2u) << ::testing::PrintToString(commandes);
    EXPECT_TRUE(commandes[0].starts_with("EHLO "));
    EXPECT_EQ(commandes[1], "QUIT");

    TypeParametresSmtp p = Parametres(1);
    p.AdresseExpediteur = u"vs@example.org\nRCPT TO:<c@x>";
    EXPECT_NE(ErreurSmtp([&] { Client(p)->Envoyer(u"x", std::vector<String>{u"a@example.org"}); }), u"");

    // A letter beyond ASCII would go out as "?", which a relay takes as another address.
    for (const auto& [expediteur, destinataireCas, adresse] : std::vector<std::tuple<String, String, String>>{
             {u"vs@example.org", u"josé@example.org", u"josé@example.org"},
             {u"vs@example.org", u"a@école.example", u"a@école.example"},
             {u"vie.scolaire@lycée.example", u"a@example.org", u"vie.scolaire@lycée.example"}}) {
        SCOPED_TRACE(ToUtf8(adresse));
        TServeurBrut accents({{false, {{"220 mail.test ESMTP\r\n", 0}}},
                              {true, {{"250 mail.test\r\n", 0}}},
                              {true, {{"221 bye\r\n", 0}}}});
        p = ParametresEnClair(accents.Port);
        p.AdresseExpediteur = expediteur;
        const String destinataire = destinataireCas;
        auto autre = Client(p);
        autre->DebutSessionSmtp();
        EXPECT_EQ(ErreurSmtp([&] { autre->Envoyer(u"x\r\n", std::vector<String>{u"b@example.org", destinataire}); }),
                  Format(SAdresseHorsAsciiSmtp, adresse));
        autre->FinSessionSmtp();
        EXPECT_EQ(accents.Commandes().size(), 2u) << ::testing::PrintToString(accents.Commandes());
    }
    // The parameters' check says it of the sender too.
    TServeurBrut essai({{false, {{"220 mail.test ESMTP\r\n", 0}}}, {true, {{"250 mail.test\r\n", 0}}}});
    p = ParametresEnClair(essai.Port);
    p.AdresseExpediteur = u"vie.scolaire@lycée.example";
    EXPECT_EQ(ErreurSmtp([&] { Client(p)->Tester(); }), Format(SAdresseHorsAsciiSmtp, p.AdresseExpediteur));
    EXPECT_EQ(essai.Commandes().size(), 1u) << ::testing::PrintToString(essai.Commandes());
}

TEST_F(ClientSmtp, RepliesAreWholeHoweverTheyAreCut) {
    // A relay's greeting before the server's, both in one piece; an EHLO reply cut at a line's
    // end and in the middle of a line; a reply to RSET that is ignored.
    TServeurBrut serveur({{false, {{"220 relay.test proxy ready\r\n220 mail.test ESMTP\r\n", 0}}},
                          {true, {{"250-mail.test\r\n", 0}, {"250-SIZE 100", 30}, {"0\r\n250 HELP\r\n", 30}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"354 go\r\n", 0}}},
                          {true, {}},
                          {true, {{"250 queued\r\n", 0}}},
                          {true, {{"500 RSET not today\r\n", 0}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"354 go\r\n", 0}}},
                          {true, {}},
                          {true, {{"250 queued\r\n", 0}}},
                          {true, {{"221 bye\r\n", 0}}}});
    auto client = Client(ParametresEnClair(serveur.Port));
    client->DebutSessionSmtp();
    EXPECT_TRUE(client->ESmtp());
    client->Envoyer(u"A\r\n", std::vector<String>{u"a@example.org"});
    client->Envoyer(u"B", std::vector<String>{u"a@example.org"});
    client->FinSessionSmtp();
    const std::vector<std::string> commandes = serveur.Commandes();
    ASSERT_EQ(commandes.size(), 13u) << ::testing::PrintToString(commandes);
    EXPECT_TRUE(commandes[0].starts_with("EHLO "));
    // Named as a server takes it, whatever the machine's name: a domain name or the address.
    const std::string nom = commandes[0].substr(5);
    EXPECT_TRUE(nom == "[127.0.0.1]" ||
                (nom.find('.') != std::string::npos &&
                 nom.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.") ==
                     std::string::npos))
        << nom;
    EXPECT_EQ(std::vector<std::string>(commandes.begin() + 1, commandes.end()),
              (std::vector<std::string>{"MAIL FROM: <vs@example.org>", "RCPT TO: <a@example.org>", "DATA", "A", ".",
                                        "RSET", "MAIL FROM: <vs@example.org>", "RCPT TO: <a@example.org>", "DATA", "B",
                                        ".", "QUIT"}));
    EXPECT_NE(Trace.find(u"<< 250-mail.test\r\n250-SIZE 1000\r\n250 HELP\n"), String::npos) << ToUtf8(Trace);
}

// Long enough that a fifth of it (the slack of the bounds below) holds on a loaded two-core
// machine under the sanitizers; a second delay waited out would still double it.
constexpr int DelaiCourt = 1500;

TEST_F(ClientSmtp, ATimedOutSessionEndsWithinItsTimeOut) {
    // Silent from the start, or after its greeting: the session, ended, is closed at once
    // without waiting out a second delay for QUIT.
    const std::vector<TServeurBrut::TEtape> apresAccueil = {{false, {{"220 mail.test ESMTP\r\n", 0}}}};
    for (const bool accueil : {false, true}) {
        SCOPED_TRACE(accueil);
        Trace.clear();
        TServeurBrut serveur(accueil ? apresAccueil : std::vector<TServeurBrut::TEtape>{}, accueil);
        TypeParametresSmtp p = Parametres(serveur.Port);
        p.TimeOut = DelaiCourt;
        auto client = Client(p);
        const auto debut = std::chrono::steady_clock::now();
        EXPECT_EQ(ErreurSmtp([&] { client->DebutSessionSmtp(); }), SDelaiSmtpDepasse);
        client->FinSessionSmtp();
        const auto duree = std::chrono::steady_clock::now() - debut;
        EXPECT_GE(duree, std::chrono::milliseconds(DelaiCourt));
        EXPECT_LT(duree, std::chrono::milliseconds(DelaiCourt * 6 / 5));
        EXPECT_NE(Trace.find(u"Exception : Délai d'attente dépassé"), String::npos);
        EXPECT_EQ(Trace.find(u">> QUIT"), String::npos) << ToUtf8(Trace);
    }
}

TEST_F(ClientSmtp, AReplyWithoutEndEndsTheSession) {
    // Continuation lines as fast as they go: the session ends at the reply's bound, its bytes
    // kept no further.
    {
        TServeurSansFin serveur(0, 20000);
        auto client = Client(Parametres(serveur.Port));
        const auto debut = std::chrono::steady_clock::now();
        EXPECT_EQ(ErreurSmtp([&] { client->DebutSessionSmtp(); }),
                  u"La réponse du serveur SMTP dépasse 65536 octets ou 512 lignes : la session est abandonnée.");
        client->FinSessionSmtp();
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
    }
    // One line at a time within the bounds: the whole reply has one deadline, which no read
    // puts back.
    {
        TServeurSansFin serveur(20, 5000);
        TypeParametresSmtp p = Parametres(serveur.Port);
        p.TimeOut = DelaiCourt;
        auto client = Client(p);
        const auto debut = std::chrono::steady_clock::now();
        EXPECT_EQ(ErreurSmtp([&] { client->DebutSessionSmtp(); }), SDelaiSmtpDepasse);
        client->FinSessionSmtp();
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(DelaiCourt * 6 / 5));
        EXPECT_GT(serveur.Envoyes.load(), 0u);
    }
}

TEST_F(ClientSmtp, TheTimeOutBoundsAWaitInWhichTheDataDoNotMove) {
    // Photos of a school trip over a slow uplink: the server takes every byte, slowly, and the
    // whole sending lasts well past the time-out (8 MB at no more than 1.6 MB/s, less what the
    // buffers hold), which only bounds a wait in which nothing moves.
    std::string ligne = std::string(76, 'x') + "\r\n";
    std::string texte;
    texte.reserve(8u << 20);
    while (texte.size() + ligne.size() <= (8u << 20)) texte += ligne;
    TServeurBrut serveur({{false, {{"220 mail.test ESMTP\r\n", 0}}},
                          {true, {{"250 mail.test\r\n", 0}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"354 go\r\n", 0}}},
                          {false, {{"250 queued\r\n", 0}}, true, 10},
                          {true, {{"221 bye\r\n", 0}}}});
    TypeParametresSmtp p = ParametresEnClair(serveur.Port);
    p.TimeOut = DelaiCourt;
    TClientSmtp client(p, nullptr, nullptr);
    client.DebutSessionSmtp();
    EXPECT_EQ(ErreurSmtp([&] { client.Envoyer(FromAscii(texte), std::vector<String>{u"a@example.org"}); }), u"");
    client.FinSessionSmtp();
    EXPECT_EQ(serveur.TaillesDonnees(), std::vector<size_t>{texte.size()});
    EXPECT_EQ(serveur.Commandes().back(), "QUIT");

    // A server that stops taking the data: the time-out passes with nothing moving, long before
    // the server would take them again, and the session is broken.
    TServeurBrut muet({{false, {{"220 mail.test ESMTP\r\n", 0}}},
                       {true, {{"250 mail.test\r\n", 0}}},
                       {true, {{"250 ok\r\n", 0}}},
                       {true, {{"250 ok\r\n", 0}}},
                       {true, {{"354 go\r\n", 0}, {"", 3000}}},
                       {false, {{"250 queued\r\n", 0}}, true}});
    p = ParametresEnClair(muet.Port);
    p.TimeOut = 500;
    TClientSmtp coupe(p, nullptr, nullptr);
    coupe.DebutSessionSmtp();
    EXPECT_EQ(ErreurSmtp([&] { coupe.Envoyer(FromAscii(texte), std::vector<String>{u"a@example.org"}); }),
              Format(SNonDelivreA, u"a@example.org") + u"\r\n" + SDelaiSmtpDepasse);
    EXPECT_TRUE(coupe.SessionRompue());
    coupe.FinSessionSmtp();
}

TEST_F(ClientSmtp, TheReplyToTheEndOfAMailsDataHasTheLongerWaitOfItsOwn) {
    // A relay that scans an attachment answers the final "." long after the time-out: the mail
    // it took is sent, where it was reported failed and a retry sent it twice.
    const auto ok = [](const char* ATexte) { return TServeurBrut::TEtape{true, {{ATexte, 0}}}; };
    TServeurBrut lent({{false, {{"220 mail.test ESMTP\r\n", 0}}}, ok("250 mail.test\r\n"), ok("250 ok\r\n"),
                       ok("250 ok\r\n"), ok("354 go\r\n"), {false, {{"250 queued\r\n", DelaiCourt}}, true},
                       ok("221 bye\r\n")});
    TypeParametresSmtp p = ParametresEnClair(lent.Port);
    p.TimeOut = 300;
    TClientSmtp client(p, nullptr, nullptr);
    client.DebutSessionSmtp();
    EXPECT_EQ(ErreurSmtp([&] { client.Envoyer(u"Subject: x\r\n\r\ncorps", std::vector<String>{u"a@example.org"}); }),
              u"");
    client.FinSessionSmtp();
    EXPECT_EQ(lent.Commandes().back(), "QUIT");

    // That wait ends too (shortened here), and it is the failure of that mail; the other replies
    // keep the time-out (ATimedOutSessionEndsWithinItsTimeOut).
    const uint32_t attente = TClientSmtp::DelaiReponseFinDonneesMs.exchange(DelaiCourt);
    TServeurBrut muet({{false, {{"220 mail.test ESMTP\r\n", 0}}}, ok("250 mail.test\r\n"), ok("250 ok\r\n"),
                       ok("250 ok\r\n"), ok("354 go\r\n"), {false, {}, true}});
    p = ParametresEnClair(muet.Port);
    p.TimeOut = 300;
    TClientSmtp coupe(p, nullptr, nullptr);
    coupe.DebutSessionSmtp();
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_EQ(ErreurSmtp([&] { coupe.Envoyer(u"Subject: x\r\n\r\ncorps", std::vector<String>{u"a@example.org"}); }),
              Format(SNonDelivreA, u"a@example.org") + u"\r\n" + SDelaiSmtpDepasse);
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(DelaiCourt));
    EXPECT_TRUE(coupe.SessionRompue());
    coupe.FinSessionSmtp();
    TClientSmtp::DelaiReponseFinDonneesMs = attente;
}

TEST_F(ClientSmtp, AServerThatClosesWhileTheMailGoesIsHeardAndEndsTheSession) {
    // A server at its own time-limit says why and closes while a mail of megabytes is still on
    // its way: its words reach the user, and the session carries nothing more.
    const std::string texte(8u << 20, 'x');
    TServeurBrut serveur({{false, {{"220 mail.test ESMTP\r\n", 0}}},
                          {true, {{"250 mail.test\r\n", 0}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"354 go\r\n", 0}}},
                          {false, {{"421 4.4.2 mail.test Error: timeout exceeded\r\n", 0}}, false, 0, true}});
    TClientSmtp client(ParametresEnClair(serveur.Port), nullptr, nullptr);
    client.DebutSessionSmtp();
    const String erreur =
        ErreurSmtp([&] { client.Envoyer(FromAscii(texte), std::vector<String>{u"a@example.org"}); });
    EXPECT_TRUE(erreur.starts_with(u"Le courrier électronique n'a pas pu être délivré à a@example.org.\r\n"))
        << ToUtf8(erreur);
    EXPECT_NE(erreur.find(u"421 4.4.2 mail.test Error: timeout exceeded"), String::npos) << ToUtf8(erreur);
    EXPECT_TRUE(client.SessionRompue());
    client.FinSessionSmtp();
}

// A server under TLS from the first byte that takes a mail's envelope and, a few bytes of its data
// in, says why it refuses the mail and closes.
class TServeurTLSQuiCoupe {
public:
    explicit TServeurTLSQuiCoupe(std::string ARefus) : FRefus(std::move(ARefus)) {
        FEcoute = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t t = sizeof a;
        getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &t);
        Port = ntohs(a.sin_port);
        listen(FEcoute, 4);
        FFil = std::thread([this] { Servir(); });
    }
    ~TServeurTLSQuiCoupe() {
        shutdown(FEcoute, SHUT_RDWR);
        FFil.join();
        close(FEcoute);
    }
    uint16_t Port = 0;

private:
    void Servir() {
        const int c = accept(FEcoute, nullptr, nullptr);
        if (c < 0) return;
        SSL_CTX* contexte = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(contexte, Certificats().Serveur.Certificat);
        SSL_CTX_use_PrivateKey(contexte, Certificats().Serveur.Cle);
        SSL* ssl = SSL_new(contexte);
        SSL_set_fd(ssl, c);
        std::string recu;
        const auto ecrire = [&](const std::string& ATexte) { SSL_write(ssl, ATexte.data(), int(ATexte.size())); };
        const auto lireLigne = [&] {
            char b[4096];
            for (int n; recu.find("\r\n") == std::string::npos; recu.append(b, size_t(n)))
                if ((n = SSL_read(ssl, b, sizeof b)) <= 0) return false;
            recu.erase(0, recu.find("\r\n") + 2);
            return true;
        };
        if (SSL_accept(ssl) == 1) {
            ecrire("220 smtp.essai ESMTP\r\n");
            bool suite = true;
            for (const char* reponse : {"250 smtp.essai\r\n", "250 ok\r\n", "250 ok\r\n", "354 go\r\n"})
                if ((suite = suite && lireLigne())) ecrire(reponse);
            char b[16384];
            if (suite && SSL_read(ssl, b, sizeof b) > 0) {
                ecrire(FRefus);
                SSL_shutdown(ssl);
            }
        }
        SSL_free(ssl);
        SSL_CTX_free(contexte);
        close(c);
    }

    std::string FRefus;
    int FEcoute = -1;
    std::thread FFil;
};

// The same under TLS, where the server's words come enciphered: they are read all the same.
TEST_F(ClientSmtp, AServerThatClosesUnderTlsWhileTheMailGoesIsHeardToo) {
    TServeurTLSQuiCoupe serveur("552 5.3.4 Message trop volumineux pour ce serveur\r\n");
    TypeParametresSmtp p = Parametres(serveur.Port);
    p.TLSImplicite = true;
    auto client = Client(p);
    client->DebutSessionSmtp();
    const std::string texte(8u << 20, 'x');
    const String erreur =
        ErreurSmtp([&] { client->Envoyer(FromAscii(texte), std::vector<String>{u"a@example.org"}); });
    EXPECT_TRUE(erreur.starts_with(u"Le courrier électronique n'a pas pu être délivré à a@example.org.\r\n"))
        << ToUtf8(erreur);
    EXPECT_NE(erreur.find(u"552 5.3.4 Message trop volumineux pour ce serveur"), String::npos) << ToUtf8(erreur);
    EXPECT_TRUE(client->SessionRompue());
    client->FinSessionSmtp();
}

TEST_F(ClientSmtp, MailsOfLongLinesAndLettersBeyondLatinAreAcceptedAndReadBack) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer({"--ident", "ESMTP Essai"}));
    TypeParametresSmtp p = ParametresEnClair(Port);
    p.NomExpediteur = u"Γιώργος Παπαδόπουλος";
    // 216 Cyrillic letters in 24 words.
    String sujet;
    for (int i = 0; i < 24; ++i) sujet += (i ? u" " : u"") + String(u"Собрание" + String(1, char16_t(u'а' + i)));
    auto courrier = Courrier(sujet, u"<html><body><p>" + String(5000, u'x') + u"</p><p>Bravo \U0001F600</p></body></html>");
    courrier->AjouterDestinataire(u"\"山田太郎\" <a@example.org>", TypeDestinataire::Direct);
    const String texte = courrier->EntetesEtContenu(p);
    auto client = Client(p);
    client->DebutSessionSmtp();
    EXPECT_EQ(ErreurSmtp([&] { client->Envoyer(texte, courrier->AdressesDestinataires()); }), u"");
    client->FinSessionSmtp();

    const std::string recu = Message(1);
    ASSERT_EQ(recu, ToUtf8(texte));
    const std::string entetes = recu.substr(0, recu.find("\r\n\r\n"));
    for (size_t debut = 0, fin; (fin = recu.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        EXPECT_LE(fin - debut, 998u);
    for (size_t mot = 0; (mot = entetes.find("=?utf-8?Q?", mot)) != std::string::npos; ++mot)
        EXPECT_LE(entetes.find("?=", mot + 10) + 2 - mot, 75u) << entetes.substr(mot, 80);

    essai_python::TProcessusPython python(
        {TLX_TEST_DATA "/tests/data/analyser_courriel.py", (Dossier / "message1.eml").string(), "entetes"});
    int statut = -1;
    const std::string sortie = python.Tout(statut);
    ASSERT_EQ(statut, 0) << sortie;
    const std::string html = "<html><body><p>" + std::string(5000, 'x') + "</p><p>Bravo &#128512;</p></body></html>\\n";
    for (const std::string& ligne : std::vector<std::string>{
             "defects: 0", "subject: " + ToUtf8(sujet), std::string("from: Γιώργος Παπαδόπουλος <vs@example.org>"),
          std::string("to: 山田太郎 <a@example.org>"), "html: " + html, std::string("message-id: <essai@tlx.example>")})
        EXPECT_NE(sortie.find(ligne + "\n"), std::string::npos) << ligne << "\n" << sortie;
}

TEST_F(ClientSmtp, IncompleteParametersAndInHouseSendersAreStoppedBeforeTheServer) {
    TypeParametresSmtp p = Parametres(25);
    p.Confirmes = false;
    EXPECT_EQ(ErreurSmtp([&] { TClientSmtp(p, nullptr, nullptr); }), SParametresSmtpIncomplets);
    p = ParametresAuthentifies(25);
    p.MotDePasse.DeChaine(u"");
    EXPECT_EQ(ErreurSmtp([&] { TClientSmtp(p, nullptr, nullptr); }), SParametresSmtpIncomplets);

    // An in-house sender's mail to another domain waits for a confirmation that nobody gives here.
    TServeurBrut serveur({{false, {{"220 mail.test ESMTP\r\n", 0}}},
                          {true, {{"250 mail.test\r\n", 0}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"250 ok\r\n", 0}}},
                          {true, {{"354 go\r\n", 0}}},
                          {true, {}},
                          {true, {{"250 queued\r\n", 0}}},
                          {true, {{"221 bye\r\n", 0}}}});
    p = ParametresEnClair(serveur.Port);
    p.AdresseExpediteur = u"moi@interne.example";
    auto client = Client(p);
    client->FragmentsAdressesInternes() = {u"@INTERNE.example"};
    client->DebutSessionSmtp();
    EXPECT_EQ(ErreurSmtp([&] { client->Envoyer(u"x", std::vector<String>{u"y@dehors.example"}); }), SSansDestinataire);
    client->Envoyer(u"x", std::vector<String>{u"y@dehors.example", u"z@interne.example"});
    client->FinSessionSmtp();
    const std::vector<std::string> commandes = serveur.Commandes();
    ASSERT_EQ(commandes.size(), 7u) << ::testing::PrintToString(commandes);
    EXPECT_EQ(commandes[2], "RCPT TO: <z@interne.example>");
}

} // namespace
