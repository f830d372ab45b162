// The update check against a local https stub whose self-signed certificate the test makes and
// trusts: what each answer leads to, and that nothing is ever written or started.

#include "server/application/MajLogicielSW.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/xml/DocumentXML.h"
#include "host/ApplicationQt.h"
#include "foundation/registry/Registre.h"
#include "host/ModeCommit.h"
#include "host/PreferencesSession.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

namespace {

// A self-signed certificate for 127.0.0.1 and its key, in PEM: the tests reach the service by
// address, which a machine without "localhost" in its hosts file resolves all the same.
struct TCertificatEssai {
    QByteArray Certificat, Cle;

    TCertificatEssai() {
        EVP_PKEY* cle = EVP_EC_gen("P-256");
        X509* x = X509_new();
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 86400);
        X509_set_pubkey(x, cle);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(x, X509_get_subject_name(x));
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (auto [nid, valeur] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                   std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valeur);
            X509_add_ext(x, e, -1);
            X509_EXTENSION_free(e);
        }
        X509_sign(x, cle, EVP_sha256());
        Certificat = Pem([x](BIO* b) { PEM_write_bio_X509(b, x); });
        Cle = Pem([cle](BIO* b) { PEM_write_bio_PrivateKey(b, cle, nullptr, nullptr, 0, nullptr, nullptr); });
        X509_free(x);
        EVP_PKEY_free(cle);
    }
    static QByteArray Pem(const std::function<void(BIO*)>& AEcrire) {
        BIO* b = BIO_new(BIO_s_mem());
        AEcrire(b);
        char* donnees = nullptr;
        const long n = BIO_get_mem_data(b, &donnees);
        QByteArray r(donnees, qsizetype(n));
        BIO_free(b);
        return r;
    }
};

const TCertificatEssai& Certificat() {
    static const TCertificatEssai certificat;
    return certificat;
}

// The update service of the test: one answer body (the SOAP envelope) per request, over TLS or
// plain TCP, on a thread of its own.
class TServiceMajEssai : public QTcpServer {
public:
    explicit TServiceMajEssai(bool ATls) : FTls(ATls) {
        moveToThread(&FThread);
        FThread.start();
        QMetaObject::invokeMethod(this, [this] { listen(QHostAddress::LocalHost); }, Qt::BlockingQueuedConnection);
        FPort = serverPort();
    }
    ~TServiceMajEssai() override {
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }
    uint16_t Port() const { return FPort; }

    std::atomic<int> Connexions{0};
    std::atomic<int> Demandes{0};
    QByteArray Statut = "200 OK"; // the status line's code and text
    QByteArray Entetes;           // header lines added to the answer's, each ending with CRLF
    QByteArray Corps;             // the body answered
    QByteArray DemandeRecue;      // the last request's body
    int GoutteMs = 0;             // not 0: the body sent one byte every that many ms

protected:
    void incomingConnection(qintptr ADescripteur) override {
        ++Connexions;
        QTcpSocket* socket;
        if (FTls) {
            auto* ssl = new QSslSocket(this);
            ssl->setSocketDescriptor(ADescripteur);
            ssl->setLocalCertificate(QSslCertificate(Certificat().Certificat));
            ssl->setPrivateKey(QSslKey(Certificat().Cle, QSsl::Ec));
            ssl->startServerEncryption();
            socket = ssl;
        } else {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(ADescripteur);
        }
        auto tampon = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, tampon] {
            *tampon += socket->readAll();
            const qsizetype fin = tampon->indexOf("\r\n\r\n");
            if (fin < 0) return;
            const qsizetype l = tampon->indexOf("Content-Length:", 0);
            const qsizetype longueur = l < 0 ? 0 : tampon->mid(l + 15, tampon->indexOf("\r\n", l) - l - 15).trimmed().toLongLong();
            if (tampon->size() < fin + 4 + longueur) return;
            DemandeRecue = tampon->mid(fin + 4, longueur);
            ++Demandes;
            const QByteArray type =
                Entetes.contains("Content-Type:") ? QByteArray() : "Content-Type: text/xml\r\n";
            const QByteArray entetes = "HTTP/1.1 " + Statut + "\r\n" + type + Entetes +
                                       "Content-Length: " + QByteArray::number(Corps.size()) +
                                       "\r\nConnection: close\r\n\r\n";
            if (GoutteMs == 0) {
                socket->write(entetes + Corps);
                socket->disconnectFromHost();
                return;
            }
            socket->write(entetes);
            auto* goutte = new QTimer(socket);
            QObject::connect(goutte, &QTimer::timeout, socket, [this, socket, envoyes = qsizetype(0)]() mutable {
                if (envoyes < Corps.size()) socket->write(Corps.mid(envoyes++, 1));
            });
            goutte->start(GoutteMs);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    bool FTls;
    QThread FThread;
    uint16_t FPort = 0;
};

// The SOAP answer carrying AReponse as the Reponse text.
QByteArray Enveloppe(const String& AReponse) {
    const TDocumentXML d = TDocumentXML::Creer();
    d.LoadXML(u"<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
              u"<NS1:DemanderURLMiseAJourResponse xmlns:NS1=\"urn:InfosDynamiques-InfosDynamiquesPort\"><return>"
              u"<Reponse/></return></NS1:DemanderURLMiseAJourResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    d.DocumentElement().SelectSingleNode(u"//Reponse").SetText(AReponse);
    return QByteArray::fromStdString(d.XmlOctets());
}

String MiseAJour(const char16_t* AVersions) {
    return String(u"<MiseAJour><URLDetailMAJ>https://www.veltrane.fr/nouveautes</URLDetailMAJ>"
                  u"<URL>https://telechargement.veltrane.fr/Setup.exe</URL>"
                  u"<VersionCommerciale>TLX 2026</VersionCommerciale>") +
           AVersions + u"<DateMAJ>12/01/2026</DateMAJ></MiseAJour>";
}

class TJournauxMaj : public TObjetInterfacable, public virtual IJournauxEvenements {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxMaj() : TObjetInterfacable(false) {}
    void Initialiser() override {}
    void Ecrire(const String&, const String&, const String& AInfos, const String& ADetail, uint32_t) override {
        Lignes.push_back(AInfos + u" | " + ADetail);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>& AJournal) override { AJournal = nullptr; }
    void GetNomFichier(uint8_t, String& ANom) override { ANom.clear(); }
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Lignes;
};

// The application settings: one document in memory.
class TParametresMaj : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IPersistanceParametresApplicatif)
public:
    TParametresMaj() : TObjetInterfacable(false) { Document.LoadXML(u"<ROOT/>"); }
    void Definir(const TypeReglagesMiseAJour& AReglages) {
        Document.LoadXML(u"<ROOT><MiseAJourAutomatique><URLService/><MagicKey/></MiseAJourAutomatique></ROOT>");
        Document.DocumentElement().SelectSingleNode(u"*/URLService").SetText(AReglages.URLService);
        Document.DocumentElement().SelectSingleNode(u"*/MagicKey").SetText(AReglages.MagicKey);
    }
    bool Enregistrer() override { return true; }
    void Charger() override {}
    void GetRacine(TNoeudXML& ANoeud) override { ANoeud = Document.DocumentElement(); }
    bool ChercherNoeud(const String& ASection, TNoeudXML& ANoeud, int32_t& AVersion, bool& ARecupere) override {
        ANoeud = Document.DocumentElement().SelectSingleNode(ASection);
        AVersion = 1;
        ARecupere = false;
        return bool(ANoeud);
    }
    void DonnerNoeud(const String&, int32_t, TNoeudXML& ANoeud, bool) override { ANoeud = {}; }
    TDocumentXML Document = TDocumentXML::Creer();
};

// The messages shown.
class TMessagesMaj : public TObjetInterfacable, public virtual IGestionMessageSimple {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IGestionMessageSimple)
public:
    TMessagesMaj() : TObjetInterfacable(false) {}
    int32_t MessageSimple(bool AAfficher, const String& AMessage, const String&, TypeGenreMessageSimple,
                          TypeBoutonsMessageSimple, TControl*, bool, bool) override {
        if (AAfficher) Montres.push_back(AMessage);
        return cReponseMessageSimpleOui;
    }
    void MessageSimpleSansRetour(const String& AMessage, const String&, uint32_t, TypeGenreMessageSimple,
                                 TypeBoutonsMessageSimple, bool) override {
        Montres.push_back(AMessage);
    }
    bool GetIndicateur() override { return false; }
    std::vector<String> Montres;
};

class MajLogicielSW : public ::testing::Test {
protected:
    void SetUp() override {
        // The machine has a way out and only the loopback "resolves": no name is asked of a DNS.
        SondesSysteme = TMajLogicielSW::Sondes;
        TMajLogicielSW::Sondes.MachineConnectee = [] { return true; };
        TMajLogicielSW::Sondes.NomResolu = [](const String& AHote) { return AHote == u"127.0.0.1"; };
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(&Messages));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                           static_cast<IPileGestionMessageSimple*>(Pile.get()));
        Qt = std::make_unique<TApplicationQt>(Argc, Argv);
        Defaut = QSslConfiguration::defaultConfiguration();
        QSslConfiguration c = *Defaut;
        c.addCaCertificates({QSslCertificate(Certificat().Certificat)});
        QSslConfiguration::setDefaultConfiguration(c);
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &Journaux);
        TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, &Parametres);
        Temporaire = std::filesystem::temp_directory_path() / ("tlx-maj-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Temporaire);
        ::setenv("TMPDIR", Temporaire.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TMPDIR");
        EXPECT_TRUE(std::filesystem::is_empty(Temporaire)) << "nothing is downloaded";
        std::filesystem::remove_all(Temporaire);
        TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        QSslConfiguration::setDefaultConfiguration(*Defaut);
        Qt.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TMajLogicielSW::Sondes = SondesSysteme;
    }
    TypeReglagesMiseAJour Reglages(const TServiceMajEssai& AService, const char16_t* ASchema = u"https") const {
        return {String(ASchema) + u"://127.0.0.1:" + FromUtf8(std::to_string(AService.Port())) + u"/infosdyn",
                u"0123456789abcdefABCDEF0123456789"};
    }

    int Argc = 1;
    char Nom[8] = "test";
    char* Argv[2] = {Nom, nullptr};
    std::unique_ptr<TApplicationQt> Qt;
    std::optional<QSslConfiguration> Defaut;
    TJournauxMaj Journaux;
    TParametresMaj Parametres;
    TMessagesMaj Messages;
    ComPtr<TPileGestionMessageSimple> Pile;
    TSondesConnexion SondesSysteme{};
    std::filesystem::path Temporaire;
};

TEST_F(MajLogicielSW, TheRequestCarriesTheVersionAndTheKey) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back end";
    TServiceMajEssai service(true);
    service.Corps = Enveloppe(String());
    TMAJAuto maj(false, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11}, Reglages(service));
    maj.DemanderUrlMaj();
    const TDocumentXML soap = TDocumentXML::Creer();
    ASSERT_TRUE(soap.LoadOctets(service.DemandeRecue.toStdString()));
    const TNoeudXML demande = soap.DocumentElement().SelectSingleNode(u"//Demande/Demande");
    ASSERT_TRUE(demande);
    const TDocumentXML d = TDocumentXML::Creer();
    ASSERT_TRUE(d.LoadXML(demande.Text()));
    const TNoeudXML racine = d.DocumentElement();
    EXPECT_EQ(racine.NodeName(), u"DemandeUrlMaj");
    std::vector<String> textes;
    for (const TNoeudXML& n : racine.ChildNodes()) textes.push_back(n.NodeName() + u"=" + n.Text());
    EXPECT_EQ(textes, (std::vector<String>{u"Produit=", u"Composant=", u"Langue=", u"Version=22", u"SousVersion=0",
                                           u"Release=1", u"SousRelease=11",
                                           u"MagicKey=0123456789abcdefABCDEF0123456789"}));
}

TEST_F(MajLogicielSW, EachAnswerLeadsToItsOutcome) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back end";
    const String plusGrande = MiseAJour(u"<Version>23</Version><SousVersion>0</SousVersion><Release>2</Release>"
                                        u"<SousRelease>5</SousRelease>");
    struct Cas {
        const char* Nom;
        QByteArray Corps;
        const char16_t* Schema;
        bool Lancement;
        const char16_t* Journal; // the start of the one line journalled; null: none
    } cas[] = {
        {"newer", Enveloppe(plusGrande), u"https", true,
         u"Nouvelle mise à jour disponible : TLX 2026  0.2.5 | Une nouvelle mise à jour est disponible depuis le "
         u"12/01/2026\r\nhttps://www.veltrane.fr/nouveautes"},
        {"equal", Enveloppe(MiseAJour(u"<Version>22</Version><SousVersion>0</SousVersion><Release>1</Release>"
                                      u"<SousRelease>11</SousRelease>")),
         u"https", true, nullptr},
        {"lower: a version never published, silent", Enveloppe(MiseAJour(u"<Version>21</Version>")), u"https", false,
         nullptr},
        {"empty answer at launch", Enveloppe(String()), u"https", true, nullptr},
        {"empty answer on the command", Enveloppe(String()), u"https", false,
         u"Vous êtes déjà en possession de la dernière version de : "},
        {"malformed XML", Enveloppe(u"<MiseAJour><Version>"), u"https", true,
         u"Une erreur est survenue pendant la mise à jour du logiciel. | Une erreur est survenue pendant la mise à "
         u"jour du logiciel.\r\nLa réponse xml n'est pas valide. "},
        {"DTD in the answer", Enveloppe(u"<!DOCTYPE MiseAJour [<!ENTITY a \"b\">]><MiseAJour/>"), u"https", true,
         u"Une erreur est survenue pendant la mise à jour du logiciel. | Une erreur est survenue pendant la mise à "
         u"jour du logiciel.\r\nLa réponse xml n'est pas valide. La réponse déclare"},
        {"oversize answer", Enveloppe(String(300 * 1024, u'x')), u"https", true,
         u"Une erreur est survenue pendant la mise à jour du logiciel. | Une erreur est survenue pendant la mise à "
         u"jour du logiciel.\r\nLa réponse xml n'est pas valide. La réponse du service de mise à jour dépasse"},
        {"http refused", Enveloppe(plusGrande), u"http", true,
         u"Une erreur est survenue pendant la mise à jour du logiciel. | L'adresse du service de mise à jour doit "
         u"être en https"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Journaux.Lignes.clear();
        TServiceMajEssai service(String(c.Schema) == u"https");
        service.Corps = c.Corps;
        Parametres.Definir(Reglages(service, c.Schema));
        EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, c.Lancement, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11}))
            << "the server never stops for an update";
        if (!c.Journal) {
            EXPECT_TRUE(Journaux.Lignes.empty()) << ToUtf8(Journaux.Lignes.empty() ? String() : Journaux.Lignes[0]);
        } else {
            ASSERT_EQ(Journaux.Lignes.size(), 1u);
            EXPECT_TRUE(Journaux.Lignes[0].starts_with(c.Journal)) << ToUtf8(Journaux.Lignes[0]);
        }
        if (String(c.Schema) == u"http") {
            EXPECT_EQ(service.Connexions, 0) << "no request over http";
        }
    }
}

// The answer's bytes in a one-byte code page (ISO-8859-1, Windows-1252, "€" as 0x80) or in
// UTF-16 (little-endian, its byte order mark first).
QByteArray EnOctets(const String& ATexte, const char* AEncodage) {
    QByteArray r;
    const bool utf16 = std::string_view(AEncodage) == "UTF-16LE";
    if (utf16) r += "\xFF\xFE";
    for (char16_t c : ATexte) {
        if (utf16) {
            r += char(c & 0xFF);
            r += char(c >> 8);
        } else {
            r += c == u'€' ? '\x80' : char(uint8_t(c));
        }
    }
    return r;
}

// An answer is read in the encoding it declares: its XML declaration, or the charset of its
// Content-Type, which wins over the declaration; its byte order mark wins over both.
TEST_F(MajLogicielSW, AnAnswerIsReadInTheEncodingItDeclares) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back end";
    const String commerciale = u"TLX Été 2026 €";
    const String enveloppe = FromUtf8(Enveloppe(u"<MiseAJour><VersionCommerciale>" + commerciale +
                                                u"</VersionCommerciale><Version>23</Version></MiseAJour>")
                                          .toStdString());
    const String latin = u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    struct Cas {
        const char* Nom;
        QByteArray Entetes, Corps;
        bool Lu; // false: refused
    } cas[] = {
        {"declared Windows-1252", "",
         EnOctets(u"<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + enveloppe, "windows-1252"),
         true},
        {"declared UTF-16", "",
         EnOctets(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + enveloppe, "UTF-16LE"), true},
        {"charset of the Content-Type, no declaration",
         "Content-Type: text/xml; charset=\"windows-1252\"\r\n", EnOctets(enveloppe, "windows-1252"),
         true},
        {"the charset wins over the declaration", "Content-Type: text/xml;charset=Windows-1252\r\n",
         EnOctets(latin + enveloppe, "windows-1252"), true},
        {"an unknown charset leaves the declaration", "Content-Type: text/xml; charset=x-inconnu\r\n",
         EnOctets(u"<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + enveloppe, "windows-1252"),
         true},
        {"the byte order mark wins over the charset", "Content-Type: text/xml; charset=ISO-8859-1\r\n",
         EnOctets(enveloppe, "UTF-16LE"), true},
        {"UTF-8 without declaration", "", QByteArray::fromStdString(ToUtf8(enveloppe)), true},
        {"a DTD in UTF-16", "",
         EnOctets(u"<!DOCTYPE SOAP-ENV:Envelope [<!ENTITY a \"b\">]>" + enveloppe, "UTF-16LE"), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TServiceMajEssai service(true);
        service.Entetes = c.Entetes;
        service.Corps = c.Corps;
        TMAJAuto maj(true, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11}, Reglages(service));
        if (!c.Lu) {
            EXPECT_THROW(maj.DemanderUrlMaj(), EExceptionReceptionXml);
            continue;
        }
        maj.DemanderUrlMaj();
        EXPECT_EQ(maj.FSWVersionCommerciale, commerciale);
        EXPECT_EQ(maj.FSWVersion, (TypeVersion{23, 0, 0, 0}));
    }
}

// The address refused is journalled and shown without the password it holds (sent as the
// service's Basic authentication), whether or not it could be split.
TEST_F(MajLogicielSW, TheAddressRefusedIsToldWithoutItsPassword) {
    const std::pair<const char16_t*, const char16_t*> cas[] = {
        {u"http://moi:secret@127.0.0.1:9/infosdyn", u"http://moi:***@127.0.0.1:9/infosdyn"},
        {u"https://moi:se/cret@127.0.0.1/infosdyn", u"https://moi:***@127.0.0.1/infosdyn"},
    };
    for (const auto& [url, montree] : cas) {
        SCOPED_TRACE(ToUtf8(url));
        Journaux.Lignes.clear();
        Messages.Montres.clear();
        Parametres.Definir({url, u"0123456789abcdefABCDEF0123456789"});
        EXPECT_FALSE(
            TMajLogicielSW::MAJAuto(true, false, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11}));
        const String refus = u"L'adresse du service de mise à jour doit être en https : " + String(montree);
        EXPECT_EQ(
            Journaux.Lignes,
            std::vector<String>{u"Une erreur est survenue pendant la mise à jour du logiciel. | " + refus});
        EXPECT_EQ(Messages.Montres, std::vector<String>{refus});
    }
}

// What the service's site answers instead of the service: an error page, a fault, no XML, a
// redirection (not followed). Each is a bad connection that the site answered, told with its
// details and shown only on the explicit command; a SOAP fault gives the server's message,
// shown even at launch.
TEST_F(MajLogicielSW, AnAnswerOtherThanTheServicesIsABadConnection) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back end";
    const String connexion = String(maj_messages::SErreurMAJ) + u" | " + maj_messages::SErreurMAJ +
                             u"\r\n\r\nDétails : \r\n";
    const QByteArray faute = "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/"
                             "soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>Server</faultcode><faultstring>"
                             "indisponible</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    const QByteArray plusGrande = Enveloppe(MiseAJour(u"<Version>23</Version>"));
    struct Cas {
        const char* Nom;
        QByteArray Statut, Entetes, Corps;
        bool Lancement;
        String Journal; // the start of the one line journalled; shown (the part after " | ") on the command
        bool MontreAuLancement;
        int GoutteMs = 0;
    } cas[] = {
        {"404", "404 Not Found", "", "<html><body>Introuvable</body></html>", true, connexion + u"HTTP 404 Not Found",
         false},
        {"500 and a page", "500 Internal Server Error", "", "<html>Erreur</html>", false,
         connexion + u"HTTP 500 Internal Server Error", false},
        {"200 and no XML", "200 OK", "", "Service en maintenance", true,
         connexion + u"La réponse du service n'est pas du XML : ", false},
        {"redirection", "302 Found", "Location: /ailleurs\r\n", plusGrande, false, connexion + u"HTTP 302 Found", false},
        {"500 and a SOAP fault", "500 Internal Server Error", "", faute, true,
         String(maj_messages::SErreurMAJ) + u" | " + maj_messages::SErreurMAJ + u"\r\n\r\nMessage du serveur : indisponible",
         true},
        // Never silent long enough for the transfer time-out: the launch would wait for hours.
        {"200 a byte now and then", "200 OK", "", plusGrande + QByteArray(100000, ' '), true,
         connexion + u"Échec de la requête http (0x00002ee2) : Le délai d'attente de l'opération est dépassé.", false,
         100},
    };
    struct TDuree {
        std::chrono::milliseconds Avant = std::exchange(TMAJAuto::DureeMaxEchange, std::chrono::milliseconds(1500));
        ~TDuree() { TMAJAuto::DureeMaxEchange = Avant; }
    } duree;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Journaux.Lignes.clear();
        Messages.Montres.clear();
        TServiceMajEssai service(true);
        service.Statut = c.Statut;
        service.Entetes = c.Entetes;
        service.Corps = c.Corps;
        service.GoutteMs = c.GoutteMs;
        Parametres.Definir(Reglages(service));
        EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, c.Lancement, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11}));
        EXPECT_EQ(service.Demandes, 1) << "asked once, the redirection not followed";
        ASSERT_EQ(Journaux.Lignes.size(), 1u);
        EXPECT_TRUE(Journaux.Lignes[0].starts_with(c.Journal)) << ToUtf8(Journaux.Lignes[0]);
        if (c.Lancement && !c.MontreAuLancement) {
            EXPECT_TRUE(Messages.Montres.empty()) << "nothing shown at launch";
        } else {
            ASSERT_EQ(Messages.Montres.size(), 1u);
            EXPECT_EQ(Journaux.Lignes[0], String(maj_messages::SErreurMAJ) + u" | " + Messages.Montres[0]);
        }
    }
}

// The diagnosis of a failed exchange, in its order: no way out of the machine, a name that does
// not resolve, a site that answers, a site that does not.
TEST_F(MajLogicielSW, TheDiagnosisTellsWhatFailed) {
    TServiceMajEssai service(false);
    uint16_t ferme = 0;
    {
        TServiceMajEssai temporaire(false);
        ferme = temporaire.Port();
    }
    auto url = [](const char16_t* AHote, uint16_t APort) {
        return String(u"https://") + AHote + u":" + FromUtf8(std::to_string(APort)) + u"/infosdyn";
    };
    const String details = u"\r\n\r\nDétails : \r\nHTTP 404";
    struct Cas {
        const char* Nom;
        bool Connectee;
        String Url;
        String Texte;
    } cas[] = {
        {"no way out", false, url(u"127.0.0.1", service.Port()), String(maj_messages::SNonConnecte) + details},
        {"unknown name", true, url(u"nulle-part.invalid", 443),
         u"Votre serveur DNS ne connaît pas l'adresse nulle-part.invalid.\r\nVeuillez contacter votre administrateur "
         u"réseau." + details},
        {"the site answers", true, url(u"127.0.0.1", service.Port()), String(maj_messages::SErreurMAJ) + details},
        {"the site does not answer", true, url(u"127.0.0.1", ferme), String(maj_messages::SIndisponible) + details},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMajLogicielSW::Sondes.MachineConnectee = c.Connectee ? +[] { return true; } : +[] { return false; };
        EXPECT_EQ(TMajLogicielSW::DiagnosticConnexion(c.Url, u"HTTP 404"), c.Texte);
    }
    // Without a way out, nothing is asked at launch. The probe of "the site answers" is accepted
    // on the service's own thread, maybe only now: counted before the launch is watched.
    for (int i = 0; i < 500 && service.Connexions == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(service.Connexions, 1) << "the one probe that reached the site";
    TMajLogicielSW::Sondes.MachineConnectee = [] { return false; };
    service.Corps = Enveloppe(String());
    Parametres.Definir(Reglages(service));
    const int connexions = service.Connexions;
    TMajLogicielSW::MAJAuto(true, true, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11});
    EXPECT_EQ(service.Connexions, connexions);
}

TEST_F(MajLogicielSW, WithoutSettingsOrWhenRefusedAtLaunchNoRequestIsMade) {
    TServiceMajEssai service(true);
    service.Corps = Enveloppe(String());
    const TypeReglagesMiseAJour complets = Reglages(service);
    for (const TypeReglagesMiseAJour& reglages :
         {TypeReglagesMiseAJour{}, TypeReglagesMiseAJour{complets.URLService, String()},
          TypeReglagesMiseAJour{String(), complets.MagicKey}}) {
        Parametres.Definir(reglages);
        EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11}));
    }
    EXPECT_EQ(service.Connexions, 0);

    // The user's preference "0": not at launch, but the explicit command still asks.
    const std::filesystem::path registre = Temporaire.string() + "-registre";
    DefinirDossierRegistre(FromUtf8(registre.string()));
    DefinirClefPreferences(u"TLX Essai Serveur", 22, 0);
    ASSERT_TRUE(EcrirePreferenceSession(u"MAJ Automatique", u"0"));
    Parametres.Definir(complets);
    TMajLogicielSW::MAJAuto(true, true, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11});
    EXPECT_EQ(service.Connexions, 0);
    TMajLogicielSW::MAJAuto(true, false, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11});
    EXPECT_EQ(service.Connexions, 1);
    EcrirePreferenceSession(u"MAJ Automatique", u"1");
    DefinirDossierRegistre(String());
    std::filesystem::remove_all(registre);
}

TEST(MajAutoReponse, NumbersAreReadAsTheyShouldBe) {
    TMAJAuto maj(true, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11}, {});
    maj.LireReponse(u"<MiseAJour><Version>26</Version><SousVersion>x</SousVersion><Release>999</Release>"
                    u"<URLDetailMAJ>http://www.veltrane.fr/</URLDetailMAJ></MiseAJour>");
    EXPECT_EQ(maj.FSWVersion, (TypeVersion{26, 0, 0, 0}));
    EXPECT_TRUE(maj.LienDetails().empty()) << "an http link is not given";
    TMAJAuto autre(true, {MajOR_VersionSuperieure}, TypeVersion{22, 0, 1, 11}, {});
    autre.LireReponse(u"<AutreChose><Version>26</Version></AutreChose>");
    EXPECT_EQ(autre.FSWVersion, TypeVersion());
    EXPECT_FALSE(autre.NouvelleVersionDisponible()) << "no answer: nothing new";
}

} // namespace
