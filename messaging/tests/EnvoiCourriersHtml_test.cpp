// Batches of HTML mails against aiosmtpd on the loopback (one session, backup copies, distinct
// Message-IDs, refused recipients named), a scripted server for a session that breaks or stays
// silent, the summary texts, the single plain mail, and the stored parameters it asks for.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "messaging/ClientSmtp.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "messaging/ParametresSmtp.h"
#include "messaging/tests/PythonEssai.h"
#include "messaging/tests/ReglagesEssai.h"
#include "messaging/tests/ServeurSmtpBrutEssai.h"
#include "host/ModeCommit.h"
#include "platform/Reseau.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using essai_smtp::TServeurBrut;

// Tuesday 5 March 2024, 14:07:09: the creation time of every batch below.
TDateTime HorlogeEnvoi() { return EncodeDateTime(2024, 3, 5, 14, 7, 9, 0); }

String LibelleEnvoi(IResultat* AResultat) {
    String texte;
    if (AResultat) AResultat->GetLibelle(texte);
    return texte;
}

// A port on which nothing listens.
uint16_t PortFerme() {
    TServeurBrut serveur({}, false);
    return serveur.Port;
}

class EnvoiCourriersHtml : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirHorloge(&HorlogeEnvoi);
        Dossier = fs::temp_directory_path() / ("tlx-envoi-courriers-" + std::to_string(getpid()));
        fs::remove_all(Dossier);
        fs::create_directories(Dossier);
    }
    void TearDown() override {
        Serveur.reset();
        fs::remove_all(Dossier);
        DefinirHorloge(nullptr);
    }

    // aiosmtpd in clear with those arguments; false when it did not start.
    bool Demarrer(std::vector<std::string> AArguments = {}) {
        AArguments.insert(AArguments.begin(), {TLX_TEST_DATA "/tests/data/serveur_smtp.py", "--ident", "ESMTP Essai",
                                               "--journal", (Dossier / "journal").string(), "--dossier",
                                               Dossier.string()});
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
    fs::path FichierMessage(int ANumero) const { return Dossier / ("message" + std::to_string(ANumero) + ".eml"); }
    std::string Message(int ANumero) const {
        std::ifstream f(FichierMessage(ANumero), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static std::string MessageId(const std::string& AMessage) {
        const size_t debut = AMessage.find("\r\nMessage-ID: ");
        if (debut == std::string::npos) return {};
        return AMessage.substr(debut + 14, AMessage.find("\r\n", debut + 14) - debut - 14);
    }
    TypeParametresSmtp Parametres(uint16_t APort) const {
        TypeParametresSmtp p = ParametresSmtpParDefaut();
        p.Confirmes = true;
        p.NomServeur = u"127.0.0.1";
        p.PortIpServeur = APort;
        p.NomExpediteur = u"Vie scolaire";
        p.AdresseExpediteur = u"vs@example.org";
        // The servers of these tests offer no TLS.
        p.IgnorerStartTls = true;
        return p;
    }
    static TCourrierHtml* Ajouter(TEnvoiCourriersHtml& AEnvoi, const String& ATitre,
                                  std::initializer_list<const char16_t*> ADestinataires) {
        TCourrierHtml* c = AEnvoi.Ajouter();
        c->SetTitre(ATitre);
        c->SetContenuHtml(u"<html><body><p>" + ATitre + u"</p></body></html>");
        for (const char16_t* d : ADestinataires) c->AjouterDestinataire(d, TypeDestinataire::Direct);
        return c;
    }

    fs::path Dossier;
    std::unique_ptr<essai_python::TProcessusPython> Serveur;
    uint16_t Port = 0;
};

TEST_F(EnvoiCourriersHtml, FiveMailsAndTheirCopiesGoOverOneSessionEachWithItsOwnMessageId) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    TEnvoiCourriersHtml envoi(u"Tlx Serveur", u"Tlx 2024.1");
    const String partie = envoi.PartieVariable();
    ASSERT_EQ(partie.size(), 23u);
    EXPECT_TRUE(partie.starts_with(u"20240305140709-")) << ToUtf8(partie);
    std::string hote = platform::NomHoteLocal();
    if (hote.empty()) hote = "tlx.invalid";
    for (int i = 1; i <= 5; ++i)
        Ajouter(envoi, u"Bulletin " + IntToStr(i), {(u"Élève " + IntToStr(i) + u" <e" + IntToStr(i) + u"@example.org>").c_str()});
    EXPECT_EQ(envoi.NombreCourriersHtml(), 5);
    TypeParametresSmtp p = Parametres(Port);
    p.ConserverUneCopie = true;
    p.AdresseDesCopies = u"archive@example.org";

    ComPtr<IResultat> resultat;
    envoi.EnvoyerTout(p, nullptr, resultat, nullptr);
    ASSERT_TRUE(resultat);
    EXPECT_FALSE(resultat->EstErreur());
    EXPECT_EQ(LibelleEnvoi(resultat.get()), u"Les 5 courriers électroniques ont été envoyés avec succès.");
    EXPECT_EQ(envoi.NombreCourriersHtml(), 0) << "a batch is sent once";

    // One session: one greeting and EHLO; each mail then its copy, which goes to the copies'
    // address alone.
    const std::vector<std::string> journal = Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "EHLO"), 1);
    std::set<std::string> identifiants;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const std::string message = Message(n);
        const std::string id = MessageId(message);
        identifiants.insert(id);
        const std::string attendu = (n % 2 ? "<" : "<Copy") + ToUtf8(partie) + std::to_string((n - 1) / 2) +
                                    ".Tlx_Serveur@" + hote + ">";
        EXPECT_EQ(id, attendu);
        EXPECT_NE(message.find("\r\nX-Mailer: Tlx 2024.1\r\n"), std::string::npos);
        const std::string data = "DATA " + std::to_string(n) + " ";
        const auto ligne = std::find_if(journal.begin(), journal.end(), [&](const std::string& l) { return l.starts_with(data); });
        ASSERT_NE(ligne, journal.end());
        EXPECT_EQ(*ligne, data + (n % 2 ? "e" + std::to_string((n + 1) / 2) + "@example.org" : "archive@example.org"));
    }
    EXPECT_EQ(identifiants.size(), 10u);
    EXPECT_FALSE(fs::exists(FichierMessage(11)));
    // The copy names the mail's recipients at the top of its body.
    EXPECT_NE(Message(2).find("aux destinataires suivants"), std::string::npos);
}

// A refused recipient fails its mail for him only: the mail goes to the family's other address;
// a mail that cannot be written fails; the others go.
TEST_F(EnvoiCourriersHtml, RefusedMailsAreNamedAndTheBatchGoesOn) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer({"--refuser", "b@example.org"}));
    TEnvoiCourriersHtml envoi(u"Tlx", u"Tlx 1");
    Ajouter(envoi, u"Premier", {u"a@example.org"});
    Ajouter(envoi, u"Deuxième", {u"<c@example.org>", u"Bernard <b@example.org>"});
    Ajouter(envoi, u"Troisième\r\nBcc: x@example.org", {u"d@example.org"});
    Ajouter(envoi, u"Quatrième", {u"e@example.org"});
    ComPtr<IResultat> resultat;
    envoi.EnvoyerTout(Parametres(Port), nullptr, resultat, nullptr);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(LibelleEnvoi(resultat.get()),
              u"2 courriers électroniques sur 4 ont été envoyés avec succès.\r\n"
              u"2 courriers électroniques sur 4 n'ont pas pu être envoyés.\r\n"
              u"Les destinataires concernés sont :\r\n\tb@example.org\r\n\td@example.org");
    IResultats echecs;
    resultat->GetResultats(echecs);
    ASSERT_EQ(echecs.size(), 2u);
    EXPECT_TRUE(echecs[0]->EstErreur());
    EXPECT_EQ(LibelleEnvoi(echecs[0].get()),
              u"Le courrier électronique n'a pas pu être délivré à b@example.org.\r\n"
              u"Echec de l'échange SMTP. Message du serveur : 550 5.1.1 Destinataire inconnu\r\n");
    const std::vector<std::string> journal = Journal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "DATA 2 c@example.org"), journal.end());
    EXPECT_NE(LibelleEnvoi(echecs[1].get()).find(u"saut de ligne"), String::npos) << ToUtf8(LibelleEnvoi(echecs[1].get()));
    EXPECT_NE(journal.back().find("DATA 3 e@example.org"), std::string::npos);
    EXPECT_FALSE(fs::exists(FichierMessage(4)));
}

TEST_F(EnvoiCourriersHtml, NothingToSendNoServerOrIncompleteParametersGiveAnErrorResult) {
    TEnvoiCourriersHtml vide(u"Tlx", u"Tlx 1");
    ComPtr<IResultat> resultat;
    vide.EnvoyerTout(Parametres(PortFerme()), nullptr, resultat, nullptr);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(LibelleEnvoi(resultat.get()), u"Il n'y a aucun courrier électronique à envoyer.");
    EXPECT_EQ(resultat->NombreResultats(), 0);

    struct TCas {
        const char* Nom;
        TypeParametresSmtp Parametres;
        String Debut;
    };
    TypeParametresSmtp incomplets = Parametres(25);
    incomplets.Confirmes = false;
    const uint16_t ferme = PortFerme();
    const TCas cas[] = {
        {"no server", Parametres(ferme), Format(u"Connexion impossible au serveur SMTP 127.0.0.1:%d (", int32_t(ferme))},
        {"incomplete parameters", incomplets, SParametresSmtpIncomplets},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TEnvoiCourriersHtml envoi(u"Tlx", u"Tlx 1");
        Ajouter(envoi, u"Un", {u"a@example.org"});
        envoi.EnvoyerTout(c.Parametres, nullptr, resultat, nullptr);
        ASSERT_TRUE(resultat);
        EXPECT_TRUE(resultat->EstErreur());
        EXPECT_TRUE(LibelleEnvoi(resultat.get()).starts_with(c.Debut)) << ToUtf8(LibelleEnvoi(resultat.get()));
        // The batch's own result, empty, is its child; the batch is emptied all the same.
        IResultats enfants;
        resultat->GetResultats(enfants);
        ASSERT_EQ(enfants.size(), 1u);
        auto* partiel = ObjetDe<TResultatEnvoiCourriersHtml>(enfants[0].get());
        ASSERT_NE(partiel, nullptr);
        EXPECT_EQ(partiel->NombreEnvoyes() + partiel->NombreEchecs(), 0);
        EXPECT_EQ(envoi.NombreCourriersHtml(), 0);
    }
}

// A family without an address: its mail fails before the server, named by the names it
// carries, so that the school knows whom it did not reach; a mail for nobody at all names no
// one; the others go.
TEST_F(EnvoiCourriersHtml, AFamilyWithoutAnAddressIsNamedAmongThoseNotReached) {
    const auto ok = [](const char* ATexte) { return TServeurBrut::TEtape{true, {{ATexte, 0}}}; };
    const TServeurBrut::TEtape donnees{true, {{"250 queued\r\n", 0}}, true};
    TServeurBrut serveur({{false, {{"220 mail.test ESMTP\r\n", 0}}}, ok("250 mail.test\r\n"), ok("250 ok\r\n"),
                          ok("250 ok\r\n"), ok("354 go\r\n"), donnees, ok("250 ok\r\n"), ok("250 ok\r\n"),
                          ok("250 ok\r\n"), ok("354 go\r\n"), donnees, ok("221 bye\r\n")});
    TEnvoiCourriersHtml envoi(u"Tlx", u"Tlx 1");
    Ajouter(envoi, u"Absence", {u"\"Anne Durand\" <a@example.org>"});
    TCourrierHtml* sansAdresse = Ajouter(envoi, u"Absence", {});
    sansAdresse->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(u"Zoé", u"Lefèvre", u""), TypeDestinataire::Direct);
    sansAdresse->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(u"Paul", u"Lefèvre", u" ;"),
                                     TypeDestinataire::EnCopie);
    Ajouter(envoi, u"Absence", {u"c@example.org"});
    Ajouter(envoi, u"Absence", {});
    ComPtr<IResultat> resultat;
    envoi.EnvoyerTout(Parametres(serveur.Port), nullptr, resultat, nullptr);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(LibelleEnvoi(resultat.get()),
              u"2 courriers électroniques sur 4 ont été envoyés avec succès.\r\n"
              u"2 courriers électroniques sur 4 n'ont pas pu être envoyés.\r\n"
              u"Les destinataires concernés sont :\r\n\tPaul Lefèvre\r\n\tZoé Lefèvre");
    IResultats echecs;
    resultat->GetResultats(echecs);
    ASSERT_EQ(echecs.size(), 2u);
    EXPECT_EQ(LibelleEnvoi(echecs[0].get()), u"Le courrier électronique n'a pas pu être délivré à :\r\n"
                                             u"\tZoé Lefèvre\r\n\tPaul Lefèvre\r\n" +
                                                 String(SSansDestinataire));
    EXPECT_EQ(LibelleEnvoi(echecs[1].get()), SSansDestinataire);
    const std::vector<std::string> commandes = serveur.Commandes();
    EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "<data>"), 2) << ::testing::PrintToString(commandes);
    EXPECT_EQ(std::count_if(commandes.begin(), commandes.end(),
                            [](const std::string& c) { return c.starts_with("RCPT"); }),
              2);
}

// A session that timed out during a mail carries nothing more: a late reply would be read as
// the next command's. The mails left are reported with their recipients, not attempted.
TEST_F(EnvoiCourriersHtml, ASessionThatBreaksDuringAMailSendsNothingMore) {
    const auto ok = [](const char* ATexte) { return TServeurBrut::TEtape{true, {{ATexte, 0}}}; };
    TServeurBrut serveur({{false, {{"220 mail.test ESMTP\r\n", 0}}},
                          ok("250 mail.test\r\n"),
                          ok("250 ok\r\n"),
                          ok("250 ok\r\n"),
                          ok("354 go\r\n"),
                          {true, {{"250 queued\r\n", 0}}, true},
                          ok("250 ok\r\n"),
                          ok("250 ok\r\n"),
                          ok("250 ok\r\n"),
                          ok("354 go\r\n"),
                          {true, {}, true},
                          // What a client that went on would send next.
                          {true, {}},
                          {true, {}}});
    TEnvoiCourriersHtml envoi(u"Tlx", u"Tlx 1");
    Ajouter(envoi, u"Un", {u"a@example.org"});
    Ajouter(envoi, u"Deux", {u"b@example.org"});
    Ajouter(envoi, u"Trois", {u"c@example.org"});
    TypeParametresSmtp p = Parametres(serveur.Port);
    p.TimeOut = 300;
    // The reply to a mail's data is awaited longer than the time-out: minutes, shortened here.
    const uint32_t attente = TClientSmtp::DelaiReponseFinDonneesMs.exchange(300);
    ComPtr<IResultat> resultat;
    envoi.EnvoyerTout(p, nullptr, resultat, nullptr);
    TClientSmtp::DelaiReponseFinDonneesMs = attente;
    EXPECT_EQ(LibelleEnvoi(resultat.get()),
              u"Un courrier électronique sur 3 a été envoyé avec succès.\r\n"
              u"2 courriers électroniques sur 3 n'ont pas pu être envoyés.\r\n"
              u"Les destinataires concernés sont :\r\n\tb@example.org\r\n\tc@example.org");
    IResultats echecs;
    resultat->GetResultats(echecs);
    ASSERT_EQ(echecs.size(), 2u);
    EXPECT_EQ(LibelleEnvoi(echecs[0].get()),
              u"Le courrier électronique n'a pas pu être délivré à b@example.org.\r\n" + String(SDelaiSmtpDepasse));
    EXPECT_EQ(LibelleEnvoi(echecs[1].get()), u"Le courrier électronique n'a pas pu être délivré à c@example.org.\r\n"
                                             u"La session SMTP a été rompue lors d'un envoi précédent.");
    const std::vector<std::string> commandes = serveur.Commandes();
    ASSERT_EQ(commandes.size(), 10u) << ::testing::PrintToString(commandes);
    EXPECT_EQ(std::vector<std::string>(commandes.begin() + 5, commandes.end()),
              (std::vector<std::string>{"RSET", "MAIL FROM: <vs@example.org>", "RCPT TO: <b@example.org>", "DATA",
                                        "<data>"}));
}

// The wait object runs the application's events while the client waits: a second sending from
// there is refused, and an interruption ends the session.
class TAttenteEnvoiEssai : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IAttenteRetourAsynchrone)
public:
    TAttenteEnvoiEssai() : TObjetInterfacable(false) {}
    void BasculerAttente(bool) override {}
    void Attendre() override {
        if (FInterrompue) throw EAbort(u"Le traitement a été interrompu.");
        if (!Envoi || Etapes++ > 0) return;
        try {
            ComPtr<IResultat> r;
            Envoi->EnvoyerTout(Parametres, nullptr, r, nullptr);
        } catch (const Exception& e) {
            Reentrance = e.Message();
        }
        Envoi->Interrompre();
    }
    void Signaler() override {}
    void Interrompre() override { FInterrompue = true; }

    TEnvoiCourriersHtml* Envoi = nullptr;
    TypeParametresSmtp Parametres;
    int Etapes = 0;
    String Reentrance;

private:
    bool FInterrompue = false;
};

TEST_F(EnvoiCourriersHtml, ASendingFromAWaitStepIsRefusedAndAnInterruptionEndsTheSession) {
    // A server that never greets.
    TServeurBrut serveur({{false, {}}, {true, {}}});
    TEnvoiCourriersHtml envoi(u"Tlx", u"Tlx 1");
    Ajouter(envoi, u"Un", {u"a@example.org"});
    TAttenteEnvoiEssai attente;
    attente.Envoi = &envoi;
    attente.Parametres = Parametres(serveur.Port);
    ComPtr<IResultat> resultat;
    envoi.EnvoyerTout(attente.Parametres, &attente, resultat, nullptr);
    EXPECT_EQ(attente.Reentrance, u"Erreur interne (réentrance)");
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_NE(LibelleEnvoi(resultat.get()).find(u"interrompu"), String::npos) << ToUtf8(LibelleEnvoi(resultat.get()));
    EXPECT_EQ(envoi.NombreCourriersHtml(), 0);
    envoi.Interrompre(); // no session: nothing to stop
}

TEST_F(EnvoiCourriersHtml, ASingleMailGoesAsItsPlainTextInHtml) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer({"--refuser", "b@example.org"}));
    const TypeParametresSmtp p = Parametres(Port);
    EXPECT_TRUE(TEnvoiCourriersHtml::EnvoyerUnEMailIsole(u"Tlx", u"Tlx 1", u"a@example.org", u"Demande d'aide",
                                                         u"Bonjour,\r\nl'export <Varenta> & la base\nne passent pas.",
                                                         p, nullptr, nullptr));
    const std::string message = Message(1);
    EXPECT_NE(message.find("\r\nTO: <a@example.org>\r\n"), std::string::npos) << message;
    EXPECT_NE(message.find("\r\nSubject: Demande d'aide\r\n"), std::string::npos);
    EXPECT_NE(message.find("<title>Demande d'aide</title>"), std::string::npos);
    EXPECT_NE(message.find("Bonjour,<br>\r\nl'export &lt;Varenta&gt; &amp; la base<br>\r\nne passent pas.\r\n  </body>"),
              std::string::npos)
        << message;
    essai_python::TProcessusPython python({TLX_TEST_DATA "/tests/data/analyser_courriel.py", FichierMessage(1).string()});
    int statut = -1;
    const std::string lu = python.Tout(statut);
    ASSERT_EQ(statut, 0) << lu;
    EXPECT_NE(lu.find("defects: 0\n"), std::string::npos) << lu;
    EXPECT_NE(lu.find("type: text/html\n"), std::string::npos) << lu;

    EXPECT_FALSE(TEnvoiCourriersHtml::EnvoyerUnEMailIsole(u"Tlx", u"Tlx 1", u"b@example.org", u"Refusé", u"x", p,
                                                          nullptr, nullptr));
    EXPECT_FALSE(TEnvoiCourriersHtml::EnvoyerUnEMailIsole(u"Tlx", u"Tlx 1", u"a@example.org", u"Sans serveur", u"x",
                                                          Parametres(PortFerme()), nullptr, nullptr));
    EXPECT_FALSE(fs::exists(FichierMessage(2)));
}

// Two batches of the same second, in one process or two, must not share their identifiers: a
// reader that has seen a Message-ID drops the next mail that carries it.
TEST_F(EnvoiCourriersHtml, TwoBatchesOfTheSameSecondGiveDistinctIdentifiers) {
    TEnvoiCourriersHtml a(u"Tlx", u"Tlx 1");
    TEnvoiCourriersHtml b(u"Tlx", u"Tlx 1");
    const TCourrierHtml* premierA = a.Ajouter();
    const TCourrierHtml* premierB = b.Ajouter();
    EXPECT_NE(premierA->Identifiant(), premierB->Identifiant());
    EXPECT_EQ(premierA->Identifiant(), a.PartieVariable() + u"0" + a.SuffixeMessageId());
    EXPECT_EQ(premierA->Separateur(), u"NouvelleSection" + a.PartieVariable() + u"0");
    EXPECT_EQ(a.Ajouter()->Identifiant(), a.PartieVariable() + u"1" + a.SuffixeMessageId());
}

TEST(ResultatEnvoiCourriersHtml, TheSummarySaysHowManyWentAndWhoWasNotReached) {
    struct TCas {
        int Envoyes;
        std::vector<std::vector<String>> Echecs; // the recipients of each refused mail
        const char16_t* Texte;
    };
    const TCas cas[] = {
        {0, {}, u"Aucun courrier électronique n'a été envoyé"},
        {1, {}, u"Le courrier électronique a été envoyé avec succès."},
        {3, {}, u"Les 3 courriers électroniques ont été envoyés avec succès."},
        {0, {{u"a@x.org"}}, u"Le courrier électronique n'a pas pu être envoyé.\r\nLe destinataire concerné est a@x.org."},
        {0, {{u"a@x.org"}, {u"a@x.org"}},
         u"Aucun courrier électronique sur 2 n'a pu être envoyé.\r\nLe destinataire concerné est a@x.org."},
        {1, {{u"b@x.org", u"a@x.org"}},
         u"Un courrier électronique sur 2 a été envoyé avec succès.\r\n"
         u"Un courrier électronique sur 2 n'a pas pu être envoyé.\r\n"
         u"Les destinataires concernés sont :\r\n\ta@x.org\r\n\tb@x.org"},
        {3, {{u"a@x.org"}, {u"c@x.org"}},
         u"3 courriers électroniques sur 5 ont été envoyés avec succès.\r\n"
         u"2 courriers électroniques sur 5 n'ont pas pu être envoyés.\r\n"
         u"Les destinataires concernés sont :\r\n\ta@x.org\r\n\tc@x.org"},
    };
    for (const TCas& c : cas) {
        ComPtr<TResultatEnvoiCourriersHtml> r(new TResultatEnvoiCourriersHtml);
        for (int i = 0; i < c.Envoyes; ++i) r->CompterEnvoi();
        for (const auto& destinataires : c.Echecs) r->AjouterEchec(u"refusé", destinataires);
        SCOPED_TRACE(ToUtf8(c.Texte));
        EXPECT_EQ(LibelleEnvoi(r.get()), c.Texte);
        EXPECT_EQ(r->EstErreur(), !c.Echecs.empty());
        EXPECT_EQ(r->NombreResultats(), int32_t(c.Echecs.size()));
    }
}

// Parameters that stay incomplete stop the sending before any connection.
bool EditeurQuiComplete(TypeParametresSmtp& AParametres) {
    AParametres.Confirmes = true;
    AParametres.NomServeur = u"smtp.example.org";
    AParametres.NomExpediteur = u"Vie scolaire";
    AParametres.AdresseExpediteur = u"vs@example.org";
    return true;
}
bool EditeurQuiRefuse(TypeParametresSmtp&) {
    return false;
}

TEST(ObtenirParametresSmtp, IncompleteParametersAreCompletedAndSavedOrTheSendingIsAborted) {
    essai_reglages::TReglagesEssai reglages;
    essai_reglages::TRegistreEssai registre;
    TypeParametresSmtp p;
    for (const TEditeurParametresSmtp editeur : {TEditeurParametresSmtp(nullptr), &EditeurQuiRefuse}) {
        DefinirEditeurParametresSmtp(editeur);
        try {
            ObtenirParametresSmtp(p);
            ADD_FAILURE() << "no EAbort";
        } catch (const EAbort& e) {
            EXPECT_EQ(e.Message(), SParametresSmtpIncomplets);
        }
        TEnvoiCourriersHtml envoi(u"Tlx", u"Tlx 1");
        envoi.Ajouter();
        ComPtr<IResultat> resultat;
        EXPECT_THROW(envoi.EnvoyerTout(resultat), EAbort);
    }
    DefinirEditeurParametresSmtp(&EditeurQuiComplete);
    ObtenirParametresSmtp(p);
    EXPECT_EQ(p.NomServeur, u"smtp.example.org");
    DefinirEditeurParametresSmtp(nullptr);
    // Saved: the next call needs no editor.
    TypeParametresSmtp relu;
    ObtenirParametresSmtp(relu);
    EXPECT_EQ(relu.NomServeur, u"smtp.example.org");
    EXPECT_EQ(relu.AdresseExpediteur, u"vs@example.org");
}

} // namespace
