// The academy upload against a local HTTPS server of the test's own authority that requires the
// establishment's client certificate (a PKCS#12 the test makes, stored in the base as the
// exchange stores it): the document arrives with its header lines, the task is polled until it
// ends, an unknown server certificate ends the exchange before anything is sent, an answer past
// the cap stops the reading, and the certificate's password shows nowhere.

#include "exchange/echangenational/CertificatSynchro.h"
#include "exchange/echangenational/base/tests/ImportSTSEssai.h"
#include "exchange/echangenational/base/tests/ServeurSynchroEssai.h"
#include "exchange/echangenational/tests/CertificatsEssai.h"
#include "foundation/crypto/LoginChiffre.h"
#include "foundation/options/WinOptions.h"
#include "host/ApplicationQt.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <deque>
#include <mutex>

namespace {

using namespace echange_national;
using namespace essai_certificats;
using namespace essai_synchro;
namespace d = documents_sts_essai;

const char* const cMotDePasse = "mot-de-passe-du-certificat";

class EnvoiSTS : public TImportSTSServeurEssai {
protected:
    void SetUp() override {
        TImportSTSServeurEssai::SetUp();
        if (!QCoreApplication::instance()) FQt = std::make_unique<TApplicationQt>(argc, argv);
        if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back end";
        FDefaut = QSslConfiguration::defaultConfiguration();
        ASSERT_TRUE(Importer(d::Document(d::EcoleEssai()), TG_ConstruireBase));
        // The establishment's certificate as the exchange stores it: the PKCS#12 enciphered, its
        // password enciphered apart.
        TBaseXiBrv* b = B.Base();
        const TBytes pkcs12 = FPki.Pkcs12(SujetEtablissement("0750001A"), cMotDePasse);
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        TypeEtablissementBase eb = b->XiEtablissementBase()->GetArticleExistant(B.Principal)->Contenu();
        eb.CertificatSynchroSconetChiffre = TCertificatsSynchroSconet::ChiffrerCertificat(pkcs12);
        eb.MotDePasseSynchroSconet.DeChaine(FromUtf8(cMotDePasse));
        b->XiEtablissementBase()->ModifierArticleSansControle(B.Principal, eb);
        t->Valider();
    }
    void TearDown() override {
        if (FDefaut) QSslConfiguration::setDefaultConfiguration(*FDefaut);
        TImportSTSServeurEssai::TearDown();
    }
    // The machine trusts the test's authority.
    void ApprouverAutorite() {
        QSslConfiguration c = *FDefaut;
        c.addCaCertificates({QSslCertificate(QByteArray::fromStdString(FPki.AutoritePem()))});
        QSslConfiguration::setDefaultConfiguration(c);
    }
    struct TEnvoi {
        String Details;
        ComPtr<IErreurStatut> Erreur;
        int32_t Attentes = 0;
        std::vector<TRequeteRecue> Recues;
        std::vector<String> Traces;
    };
    TEnvoi Envoyer(std::deque<QByteArray> AReponses, const std::string& ADocument = "<TLX_STS/>") {
        TServeurSynchro serveur(FPki, std::move(AReponses));
        TImportExport controleur(B.Base(), &Dialogues);
        controleur.FAvecTrace = true;
        controleur.FNumeroEtablissementBase = B.Principal;
        controleur.FUrlImportExport = u"https://127.0.0.1:" + IntToStr(serveur.Port());
        TEnvoi e;
        controleur.FAttenteInterrogation = [&](int32_t AMs) {
            EXPECT_EQ(AMs, 2500);
            ++e.Attentes;
        };
        controleur.EnvoyerDocument(TBytes(ADocument.begin(), ADocument.end()), e.Details, e.Erreur);
        e.Recues = serveur.Recues();
        e.Traces = controleur.LignesTrace();
        return e;
    }
    // No secret in what the exchange traced, showed or reported.
    void SansSecret(const TEnvoi& AEnvoi) {
        const String secret = FromUtf8(cMotDePasse);
        EXPECT_EQ(AEnvoi.Details.find(secret), String::npos);
        for (const String& t : AEnvoi.Traces) EXPECT_EQ(t.find(secret), String::npos);
        for (const auto& [message, titre] : Dialogues.Messages) EXPECT_EQ(message.find(secret), String::npos);
        EXPECT_EQ(AEnvoi.Details.find(u"PRIVATE KEY"), String::npos);
    }

    TPkiEssai FPki;
    std::optional<QSslConfiguration> FDefaut;
    std::unique_ptr<TApplicationQt> FQt;
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
};

const String cEchec = u"L'envoi des emplois du temps vers le serveur de synchronisation de l'académie";

TEST_F(EnvoiSTS, TheDocumentArrivesWithTheCertificateAndTheTaskIsPolledUntilItSucceeds) {
    ApprouverAutorite();
    const TEnvoi e = Envoyer({Reponse("202 Accepted", Tache("EN_ATTENTE")), Reponse("200 OK", Tache("EN_COURS")),
                              Reponse("200 OK", Tache("REUSSI"))},
                             "<TLX_STS>donn\xe9" "es</TLX_STS>");
    EXPECT_EQ(e.Erreur, nullptr) << ToUtf8(MessageSTS(e.Erreur.get()));
    ASSERT_EQ(e.Recues.size(), 3u);
    EXPECT_EQ(e.Recues[0].Ligne, "PUT /netsync/api/flux/envoi/async/sco-et/ HTTP/1.1");
    EXPECT_EQ(e.Recues[0].Corps, QByteArray("<TLX_STS>donn\xe9" "es</TLX_STS>"));
    EXPECT_TRUE(e.Recues[0].Entetes.contains("\r\nCode-Rne: 0750001A\r\n"));
    EXPECT_TRUE(e.Recues[0].Entetes.contains("\r\nContexte-Annee-Scolaire: " +
                                             QByteArray::number(base_sts::AnneeDebutScolaire(B.Base())) + "\r\n"));
    EXPECT_TRUE(e.Recues[0].Entetes.contains("Content-Type: application/xml; charset=\"iso-8859-15\""));
    for (const TRequeteRecue& r : e.Recues) EXPECT_EQ(r.Client, QStringLiteral("VELTRANE.TLX.0750001A"));
    EXPECT_EQ(e.Recues[1].Ligne, "GET /netsync/api/flux/tache/T42 HTTP/1.1");
    EXPECT_EQ(e.Attentes, 2);
    const String fin = u"\r\n(*-------------------------------------------------------*)";
    EXPECT_EQ(e.Details, u"\r\nEnvoi des données\r\nEn attente" + fin + u"\r\n\r\n Etat de la tâche : T42\r\nEn cours" +
                             fin + u"\r\n\r\n Etat de la tâche : T42\r\nTerminé avec succès" + fin);
    EXPECT_TRUE(Dialogues.Messages.empty());
    SansSecret(e);
}

TEST_F(EnvoiSTS, TheTasksAnswersDecideWhenThePollingEnds) {
    ApprouverAutorite();
    const struct {
        const char* Cas;
        std::deque<QByteArray> Reponses;
        size_t Requetes;
        bool Reussi;
    } cas[] = {
        {"done at once", {Reponse("202 Accepted", Tache("REUSSI"))}, 1, true},
        {"no status to the upload", {Reponse("202 Accepted", "<tache id=\"T42\"/>")}, 1, false},
        {"no status to a poll goes on",
         {Reponse("202 Accepted", Tache("EN_COURS")), Reponse("200 OK", "<tache id=\"T42\"/>"),
          Reponse("200 OK", Tache("REUSSI"))},
         3, true},
        {"an unknown task", {Reponse("202 Accepted", Tache("EN_COURS")), Reponse("404 Not Found", "")}, 2, false},
        {"the task's errors",
         {Reponse("202 Accepted", Tache("EN_COURS")),
          Reponse("200 OK", "<tache id=\"T42\"><statut>ERREUR</statut><erreur><type>METIER</type><code>E1</code>"
                            "<message>Division inconnue</message><detail>3Z</detail></erreur></tache>")},
         2, false},
    };
    for (const auto& c : cas) {
        Dialogues.Messages.clear();
        const TEnvoi e = Envoyer(c.Reponses);
        EXPECT_EQ(e.Recues.size(), c.Requetes) << c.Cas;
        EXPECT_EQ(e.Erreur == nullptr, c.Reussi) << c.Cas << ": " << ToUtf8(e.Details);
        if (c.Reussi) continue;
        EXPECT_EQ(StatutSTS(e.Erreur.get()), statut_sts::ErreurLectureAffichee) << c.Cas;
        EXPECT_TRUE(MessageSTS(e.Erreur.get()).starts_with(cEchec)) << c.Cas;
        ASSERT_EQ(Dialogues.Messages.size(), 1u) << c.Cas;
    }
    Dialogues.Messages.clear();
    const TEnvoi erreurs = Envoyer(cas[4].Reponses);
    EXPECT_NE(erreurs.Details.find(u"    Message : Division inconnue\r\n    Detail  : 3Z"), String::npos);
}

TEST_F(EnvoiSTS, AnUnknownServerIsToldNothingAndAnAnswerPastTheCapIsNotRead) {
    // The machine does not trust the server's authority: the exchange ends at the handshake.
    TEnvoi e = Envoyer({Reponse("202 Accepted", Tache("REUSSI"))}, "<TLX_STS>secret</TLX_STS>");
    EXPECT_TRUE(e.Recues.empty()) << "nothing reached the server";
    ASSERT_NE(e.Erreur, nullptr);
    EXPECT_NE(e.Details.find(u"Erreur lors de l'exécution de la requête"), String::npos) << ToUtf8(e.Details);
    SansSecret(e);

    ApprouverAutorite();
    e = Envoyer({Reponse("202 Accepted", "<tache id=\"T42\"><statut>REUSSI</statut>" + QByteArray(2 << 20, ' ') +
                                             "</tache>")});
    ASSERT_NE(e.Erreur, nullptr) << "the answer past the cap is refused";
    EXPECT_EQ(e.Recues.size(), 1u);
    SansSecret(e);
}

TEST_F(EnvoiSTS, WithoutItsCertificateTheUploadIsRefusedAndTheDetailsSayWhy) {
    ApprouverAutorite();
    TBaseXiBrv* b = B.Base();
    ComPtr<ITransactionBase> t;
    b->DebuterTransaction(false, t);
    TypeEtablissementBase eb = b->XiEtablissementBase()->GetArticleExistant(B.Principal)->Contenu();
    eb.CertificatSynchroSconetChiffre.clear();
    b->XiEtablissementBase()->ModifierArticleSansControle(B.Principal, eb);
    t->Valider();
    const TEnvoi e = Envoyer({Reponse("202 Accepted", Tache("REUSSI"))});
    ASSERT_NE(e.Erreur, nullptr);
    EXPECT_NE(e.Details.find(u"vous devez installer le certificat de l'établissement 0750001A"), String::npos)
        << ToUtf8(e.Details);
}

} // namespace
