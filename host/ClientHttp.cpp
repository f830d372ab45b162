#include "host/ClientHttp.h"

#include "host/ModeCommit.h"
#include "platform/Processus.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslKey>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <condition_variable>
#include <optional>
#include <shared_mutex>
#include <utility>
#include <vector>

TLX_CLASS_IMPL(EExceptionWinhttp)
TLX_CLASS_IMPL(TSingletonSessionWinHttp)
TLX_CLASS_IMPL(TClientHttp)
TLX_CLASS_IMPL(TRequeteHttp)

namespace {

QString VersQt(const String& s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

String DeQt(const QString& s) {
    return String(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size()));
}

// The answer's events may repeat a send that failed this way; a peer that never answers
// would otherwise keep the caller sending for ever.
constexpr int NombreMaximalRenvois = 3;
// The longest header LireEntete gives, its buffer's size less the terminator.
constexpr qsizetype LongueurMaximaleEntete = 499;
// Without a byte for that long, an exchange fails (the receive time-out).
constexpr int DelaiTransfertMs = 30000;

// A variable of the environment, its lower-case name first, as programs read them.
QByteArray VariableProxy(const char* AMinuscules, const char* AMajuscules) {
    const QByteArray valeur = qgetenv(AMinuscules).trimmed();
    return valeur.isEmpty() ? qgetenv(AMajuscules).trimmed() : valeur;
}

// The proxy a variable names: "host:port", "http://[user:password@]host[:port]" (port 8080 by
// default), "socks5://" or "socks5h://" (1080; the proxy resolves the names with "socks5h");
// none for an empty value or another scheme.
std::optional<QNetworkProxy> ProxyNomme(const QByteArray& AValeur) {
    QString texte = QString::fromLocal8Bit(AValeur);
    if (texte.isEmpty()) return std::nullopt;
    if (!texte.contains(u"://")) texte.prepend(u"http://");
    const QUrl url(texte);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    const QString schema = url.scheme().toLower();
    if (schema == u"http")
        return QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), quint16(url.port(8080)), url.userName(),
                             url.password());
    if (schema != u"socks5" && schema != u"socks5h") return std::nullopt;
    // A SOCKS 5 proxy resolves the names by default; with "socks5" the client does.
    QNetworkProxy proxy(QNetworkProxy::Socks5Proxy, url.host(), quint16(url.port(1080)), url.userName(),
                        url.password());
    if (schema == u"socks5") proxy.setCapabilities(proxy.capabilities() & ~QNetworkProxy::HostNameLookupCapability);
    return proxy;
}

// Whether no_proxy names the host: names separated by commas, each the host itself or a domain
// above it ("example.org", ".example.org" and "*.example.org" alike), "*" every host.
bool HoteSansProxy(QString AHote, const QByteArray& AExclus) {
    if (AHote.endsWith(u'.')) AHote.chop(1);
    for (QByteArray nom : AExclus.split(',')) {
        nom = nom.trimmed();
        if (nom == "*") return true;
        if (nom.startsWith('*')) nom.remove(0, 1);
        if (nom.startsWith('.')) nom.remove(0, 1);
        if (nom.endsWith('.')) nom.chop(1);
        if (nom.isEmpty()) continue;
        const QString domaine = QString::fromLatin1(nom);
        if (AHote.compare(domaine, Qt::CaseInsensitive) == 0 ||
            AHote.endsWith(u'.' + domaine, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// ---- Errors ----

String DescriptionErreurHttp(uint32_t ACode) {
    switch (ACode) {
    case ERROR_WINHTTP_TIMEOUT:
        return u"Le délai d'attente de l'opération est dépassé.";
    case ERROR_WINHTTP_INTERNAL_ERROR:
        return u"Une erreur interne s'est produite.";
    case ERROR_WINHTTP_INVALID_URL:
        return u"L'URL n'est pas valide.";
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
        return u"Le nom ou l'adresse du serveur n'a pas pu être résolu.";
    case ERROR_WINHTTP_OPERATION_CANCELLED:
        return u"L'opération a été annulée.";
    case ERROR_WINHTTP_CANNOT_CONNECT:
        return u"Impossible d'établir une connexion avec le serveur.";
    case ERROR_WINHTTP_CONNECTION_ERROR:
        return u"La connexion avec le serveur a été réinitialisée ou interrompue.";
    case ERROR_WINHTTP_RESEND_REQUEST:
        return u"La requête HTTP doit être renvoyée.";
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
        return u"Le certificat SSL du serveur a expiré ou n'est pas encore valide.";
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
        return u"Le nom du certificat SSL du serveur ne correspond pas au nom du serveur.";
    case ERROR_WINHTTP_SECURE_INVALID_CA:
        return u"Le certificat SSL du serveur a été émis par une autorité qui n'est pas approuvée.";
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
        return u"La réponse du serveur n'a pas pu être analysée.";
    case ERROR_WINHTTP_INVALID_HEADER:
        return u"Entête HTTP invalide.";
    case ERROR_WINHTTP_REDIRECT_FAILED:
        return u"La redirection a échoué.";
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
        return u"Le certificat SSL n'est pas valide.";
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
        return u"Le certificat SSL du serveur a été révoqué.";
    case ERROR_WINHTTP_NOT_INITIALIZED:
        return u"Le service HTTP n'a pas été initialisé.";
    case ERROR_WINHTTP_SECURE_FAILURE:
        return u"Une erreur de sécurité s'est produite lors de l'échange SSL.";
    case ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR:
        return u"Auncun proxy n'a pu être localisé pour l'URL spécifiée.";
    case ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY:
        return u"Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.";
    case ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY:
        return u"L'application n'a pas les privilèges requis pour accéder à la clé privée associée au "
               u"certificat "
               u"client.";
    default:
        return u"Erreur non précisée.";
    }
}

namespace {

String MessageErreurHttp(uint32_t ACode) {
    if (ACode == 0) return LoadResString(RS_EchecRequeteHttp);
    String message = Format(LoadResString(RS_EchecRequeteHttpCode), ACode, DescriptionErreurHttp(ACode));
    // The code is shown in lowercase digits, which the formatter does not write.
    const String chiffres = IntToHex(ACode, 8);
    const size_t p = message.find(chiffres);
    if (p != String::npos) message.replace(p, chiffres.size(), LowerCase(chiffres));
    return message;
}

} // namespace

EExceptionWinhttp::EExceptionWinhttp(uint32_t ACode) : Exception(MessageErreurHttp(ACode)) {}

// ---- Sessions ----

// A session is a network access manager living on a thread of its own, which runs the
// exchanges of every request made in it. Its connections and requests share it: closed (at the
// latest when the Qt application ends) while some are still about, it stays in memory until
// the last goes, refusing any further exchange.
struct TSessionHttp {
    explicit TSessionHttp(const QString& AAgent) : Agent(AAgent) {
        Gestionnaire = new QNetworkAccessManager();
        Gestionnaire->moveToThread(&Thread);
        Thread.setObjectName(QStringLiteral("SessionHttp"));
        Thread.start();
        Executer([this] { Gestionnaire->setProxyFactory(new FabriqueProxy()); });
    }

    ~TSessionHttp() { Fermer(); }

    // Runs AAction on the session's thread and waits for it. False, nothing run, once the
    // session is closed.
    template <class F>
    bool Executer(F AAction) {
        std::shared_lock garde(VerrouFermeture);
        if (Fermee) return false;
        if (QThread::currentThread() == &Thread)
            AAction();
        else
            QMetaObject::invokeMethod(Gestionnaire, std::move(AAction), Qt::BlockingQueuedConnection);
        return true;
    }

    // Ends the exchanges under way, which fail as cancelled, and stops the thread.
    void Fermer() {
        {
            std::unique_lock garde(VerrouFermeture);
            if (Fermee) return;
            auto fermer = [this] {
                // Their requests are told now: the replies go with the manager, without a word.
                for (QNetworkReply* reponse : Gestionnaire->findChildren<QNetworkReply*>())
                    if (reponse->isRunning()) reponse->abort();
                delete Gestionnaire;
                Gestionnaire = nullptr;
            };
            if (QThread::currentThread() == &Thread)
                fermer();
            else
                QMetaObject::invokeMethod(Gestionnaire, fermer, Qt::BlockingQueuedConnection);
            Fermee = true;
        }
        Thread.quit();
        Thread.wait();
    }

    // The proxies of the environment (https_proxy for https, http_proxy for http and in their
    // absence, all_proxy in the absence of both; no_proxy the hosts reached directly) as they
    // are when the session opens or is reinitialised. Read here rather than through Qt's
    // lookup of the system's settings, whose desktop back end keeps a thread of its own and
    // its memory for the rest of the server's life after its first request, for the settings
    // of a desktop that a service does not have.
    class FabriqueProxy : public QNetworkProxyFactory {
    public:
        FabriqueProxy()
            : FHttp(VariableProxy("http_proxy", "HTTP_PROXY")), FHttps(VariableProxy("https_proxy", "HTTPS_PROXY")),
              FTous(VariableProxy("all_proxy", "ALL_PROXY")), FExclus(VariableProxy("no_proxy", "NO_PROXY")) {}
        QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& AQuery) override {
            if (!HoteSansProxy(AQuery.peerHostName(), FExclus)) {
                const bool https = AQuery.protocolTag().compare(u"https", Qt::CaseInsensitive) == 0;
                for (const QByteArray* valeur : {https ? &FHttps : &FHttp, &FHttp, &FTous})
                    if (!valeur->isEmpty()) {
                        if (const std::optional<QNetworkProxy> proxy = ProxyNomme(*valeur)) return {*proxy};
                        break;
                    }
            }
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        }

    private:
        const QByteArray FHttp, FHttps, FTous, FExclus;
    };

    void Reinitialiser() {
        Executer([this] {
            Gestionnaire->setProxyFactory(new FabriqueProxy());
            // Kept connections were made through the former proxies.
            Gestionnaire->clearConnectionCache();
        });
    }

    QString Agent;
    // The TLS settings of the session's kept connections: a kept connection keeps those it
    // was made with, whatever a later request asks.
    QSslConfiguration ConfigurationTls;
    QThread Thread;
    QNetworkAccessManager* Gestionnaire;
    // Taken shared by every run on the thread, alone to close.
    std::shared_mutex VerrouFermeture;
    bool Fermee = false;
};

namespace {

struct TSessions {
    std::mutex Verrou;
    std::shared_ptr<TSessionHttp> Synchrone;
    std::shared_ptr<TSessionHttp> Asynchrone;
    bool FinaliseurDeclare = false;
};

TSessions& Sessions() {
    static TSessions sessions;
    return sessions;
}

QString AgentUtilisateur() {
    std::string nom = platform::NomExecutable();
    const size_t barre = nom.rfind('/');
    if (barre != std::string::npos) nom.erase(0, barre + 1);
    const size_t point = nom.rfind('.');
    if (point != std::string::npos && point > 0) nom.erase(point);
    return QString::fromStdString(nom);
}

std::shared_ptr<TSessionHttp> SessionPartagee(bool AAsynchrone) {
    auto& s = Sessions();
    std::lock_guard garde(s.Verrou);
    auto& session = AAsynchrone ? s.Asynchrone : s.Synchrone;
    if (!session) {
        // The sessions' threads run Qt event loops, which need the process's Qt application.
        if (!QCoreApplication::instance()) throw EExceptionWinhttp(ERROR_WINHTTP_NOT_INITIALIZED);
        session = std::make_shared<TSessionHttp>(AgentUtilisateur());
        if (!s.FinaliseurDeclare) {
            s.FinaliseurDeclare = true;
            DeclarerFinaliseur(&TSingletonSessionWinHttp::Finaliser);
        }
        // Their threads stop with the Qt application at the latest.
        qAddPostRoutine(&TSingletonSessionWinHttp::Finaliser);
    }
    return session;
}

} // namespace

TSessionHttp* TSingletonSessionWinHttp::GetSession(bool AAsynchrone) {
    return SessionPartagee(AAsynchrone).get();
}

void TSingletonSessionWinHttp::Reinitialiser() {
    auto& s = Sessions();
    std::lock_guard garde(s.Verrou);
    for (auto* session : {s.Synchrone.get(), s.Asynchrone.get()})
        if (session) session->Reinitialiser();
}

void TSingletonSessionWinHttp::Finaliser() {
    std::shared_ptr<TSessionHttp> synchrone, asynchrone;
    {
        auto& s = Sessions();
        std::lock_guard garde(s.Verrou);
        synchrone = std::move(s.Synchrone);
        asynchrone = std::move(s.Asynchrone);
        s.FinaliseurDeclare = false;
    }
    if (synchrone) synchrone->Fermer();
    if (asynchrone) asynchrone->Fermer();
}

// ---- Connections ----

struct TConnexionHttp {
    std::shared_ptr<TSessionHttp> Session;
    QString Serveur;
    uint16_t Port;
};

TClientHttp::TClientHttp(IAttenteRetourAsynchrone* AAttente, const String& AServeur, uint16_t APortIp)
    : FAttente(AAttente) {
    std::shared_ptr<TSessionHttp> session = SessionPartagee(AAttente != nullptr);
    if (AServeur.empty()) throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);
    FConnexion.reset(new TConnexionHttp{std::move(session), VersQt(AServeur), APortIp});
}

TClientHttp::~TClientHttp() = default;

// ---- Requests ----

// What a request keeps of its exchange. The reply lives on the session's thread and is
// touched there only.
struct TRequeteQt {
    std::shared_ptr<TSessionHttp> Session;
    QNetworkRequest Requete;
    QByteArray Methode;
    QNetworkReply* Reponse = nullptr;
    uint32_t ErreurCertificat = 0;
    // The exchange under way passed its whole duration's limit.
    bool HorsDelai = false;
    // The answer's status line and headers, kept when the answer ends.
    int Statut = 0;
    QByteArray TexteStatut;
    QList<QNetworkReply::RawHeaderPair> Entetes;
    bool Http2 = false;
    std::condition_variable Fin;
};

namespace {

uint32_t CodeErreurCertificat(QSslError::SslError AErreur) {
    switch (AErreur) {
    case QSslError::CertificateNotYetValid:
    case QSslError::CertificateExpired:
        return ERROR_WINHTTP_SECURE_CERT_DATE_INVALID;
    case QSslError::HostNameMismatch:
        return ERROR_WINHTTP_SECURE_CERT_CN_INVALID;
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::CertificateUntrusted:
        return ERROR_WINHTTP_SECURE_INVALID_CA;
    case QSslError::CertificateRevoked:
        return ERROR_WINHTTP_SECURE_CERT_REVOKED;
    default:
        return ERROR_WINHTTP_SECURE_INVALID_CERT;
    }
}

// The code of a failed exchange; 0 when the exchange gave an answer, whatever its status.
uint32_t CodeErreurReponse(const QNetworkReply& AReponse, bool AEntetesRecues, uint32_t AErreurCertificat) {
    if (AReponse.error() == QNetworkReply::NoError) return 0;
    if (AReponse.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return 0;
    switch (AReponse.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return ERROR_WINHTTP_CANNOT_CONNECT;
    case QNetworkReply::RemoteHostClosedError:
        // Closed before any answer: the request is to be sent again.
        return AEntetesRecues ? ERROR_WINHTTP_CONNECTION_ERROR : ERROR_WINHTTP_RESEND_REQUEST;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return ERROR_WINHTTP_NAME_NOT_RESOLVED;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return ERROR_WINHTTP_TIMEOUT;
    case QNetworkReply::OperationCanceledError:
        return ERROR_WINHTTP_OPERATION_CANCELLED;
    case QNetworkReply::SslHandshakeFailedError:
        return AErreurCertificat ? AErreurCertificat : ERROR_WINHTTP_SECURE_FAILURE;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return ERROR_WINHTTP_REDIRECT_FAILED;
    case QNetworkReply::ProtocolFailure:
        return ERROR_WINHTTP_INVALID_SERVER_RESPONSE;
    case QNetworkReply::ProtocolUnknownError:
        return ERROR_WINHTTP_INVALID_URL;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::UnknownNetworkError:
        return ERROR_WINHTTP_CONNECTION_ERROR;
    default:
        return ERROR_WINHTTP_INTERNAL_ERROR;
    }
}

// "Name: value" lines separated by CRLF (or LF); an empty line is skipped.
bool AnalyserEntetes(const String& AEntetes, std::vector<std::pair<QByteArray, QByteArray>>& AListe) {
    const QString texte = VersQt(AEntetes);
    for (const QString& ligne : texte.split(QLatin1Char('\n'))) {
        const QString l = ligne.endsWith(QLatin1Char('\r')) ? ligne.chopped(1) : ligne;
        if (l.trimmed().isEmpty()) continue;
        const qsizetype deuxPoints = l.indexOf(QLatin1Char(':'));
        if (deuxPoints <= 0) return false;
        const QString nom = l.left(deuxPoints).trimmed();
        if (nom.isEmpty() || nom.contains(QLatin1Char(' '))) return false;
        AListe.emplace_back(nom.toLatin1(), l.mid(deuxPoints + 1).trimmed().toUtf8());
    }
    return true;
}

} // namespace

TRequeteHttp::TRequeteHttp(TClientHttp* AClientHttp, const String& AMethode, const String& AParamUrl,
                           bool AHttps)
    : FAttente(AClientHttp->FAttente) {
    const TConnexionHttp& connexion = *AClientHttp->FConnexion;
    QUrl url;
    url.setScheme(AHttps ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(connexion.Serveur);
    if (connexion.Port != 0 && connexion.Port != (AHttps ? 443 : 80)) url.setPort(connexion.Port);
    // The path comes with its query and is sent as written.
    const QString chemin = VersQt(AParamUrl.empty() ? String(u"/") : AParamUrl);
    const qsizetype interrogation = chemin.indexOf(QLatin1Char('?'));
    url.setPath(interrogation < 0 ? chemin : chemin.left(interrogation), QUrl::TolerantMode);
    if (interrogation >= 0) url.setQuery(chemin.mid(interrogation + 1), QUrl::TolerantMode);
    if (!url.isValid() || AMethode.empty()) throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);

    FRequete = std::make_unique<TRequeteQt>();
    FRequete->Session = connexion.Session;
    FRequete->Methode = VersQt(AMethode).toLatin1();
    FRequete->Requete.setUrl(url);
    FRequete->Requete.setHeader(QNetworkRequest::UserAgentHeader, connexion.Session->Agent);
    FRequete->Requete.setTransferTimeout(DelaiTransfertMs);
    // The request's own settings are those of the process when it is made.
    FRequete->Requete.setSslConfiguration(QSslConfiguration::defaultConfiguration());
}

TRequeteHttp::~TRequeteHttp() {
    Detacher();
}

void TRequeteHttp::SansRedirection() {
    FRequete->Requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
}

void TRequeteHttp::AjouterCertificatClient(const TCertificatClient* APtrCertif) {
    if (!APtrCertif) return;
    const QList<QSslCertificate> chaine =
        QSslCertificate::fromData(QByteArray::fromStdString(APtrCertif->CertificatPem), QSsl::Pem);
    if (chaine.isEmpty() || chaine.first().isNull())
        throw EExceptionWinhttp(ERROR_WINHTTP_SECURE_INVALID_CERT);
    if (APtrCertif->ClePriveePem.empty()) throw EExceptionWinhttp(ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY);
    const QByteArray pem = QByteArray::fromStdString(APtrCertif->ClePriveePem);
    QSslKey cle;
    for (QSsl::KeyAlgorithm algorithme : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        cle = QSslKey(pem, algorithme, QSsl::Pem, QSsl::PrivateKey);
        if (!cle.isNull()) break;
    }
    if (cle.isNull()) throw EExceptionWinhttp(ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY);
    QSslConfiguration configuration = FRequete->Requete.sslConfiguration();
    configuration.setLocalCertificateChain(chaine);
    configuration.setPrivateKey(cle);
    FRequete->Requete.setSslConfiguration(configuration);
}

void TRequeteHttp::Envoyer(const TBytes& ACorps, const String& AEntetes) {
    std::vector<std::pair<QByteArray, QByteArray>> entetes;
    if (!AnalyserEntetes(AEntetes, entetes)) throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_HEADER);
    QNetworkRequest requete = FRequete->Requete;
    for (const auto& [nom, valeur] : entetes) requete.setRawHeader(nom, valeur);
    const QByteArray corps(reinterpret_cast<const char*>(ACorps.data()), qsizetype(ACorps.size()));
    if (!FAttente) FReponse.clear();
    FTropGrande = false;

    TRequeteQt* r = FRequete.get();
    const int dureeMax = int(FDureeMax.count());
    const bool envoyee = r->Session->Executer([this, r, requete, corps, dureeMax] {
        if (r->Reponse) {
            r->Reponse->disconnect();
            r->Reponse->deleteLater();
        }
        r->ErreurCertificat = 0;
        r->HorsDelai = false;
        if (requete.url().scheme() == QLatin1String("https") &&
            requete.sslConfiguration() != r->Session->ConfigurationTls) {
            r->Session->Gestionnaire->clearConnectionCache();
            r->Session->ConfigurationTls = requete.sslConfiguration();
        }
        r->Reponse = r->Session->Gestionnaire->sendCustomRequest(requete, r->Methode, corps);
        QNetworkReply* reponse = r->Reponse;
        QObject::connect(reponse, &QNetworkReply::readyRead, reponse,
                         [this, reponse] { LireDonnees(reponse); });
        QObject::connect(reponse, &QNetworkReply::sslErrors, reponse, [r](const QList<QSslError>& AErreurs) {
            if (!AErreurs.isEmpty() && r->ErreurCertificat == 0)
                r->ErreurCertificat = CodeErreurCertificat(AErreurs.first().error());
        });
        QObject::connect(reponse, &QNetworkReply::finished, reponse,
                         [this, r, reponse] { TerminerReponse(r, reponse); });
        // Held by the reply: it goes with it.
        if (dureeMax > 0)
            QTimer::singleShot(dureeMax, reponse, [r, reponse] {
                if (reponse->isFinished()) return;
                r->HorsDelai = true;
                reponse->abort();
            });
    });
    // Its reply went with the session.
    if (!envoyee) {
        r->Reponse = nullptr;
        throw EExceptionWinhttp(ERROR_WINHTTP_OPERATION_CANCELLED);
    }
}

void TRequeteHttp::LireDonnees(QNetworkReply* AReponse) {
    while (!FTropGrande) {
        const qint64 lus = AReponse->read(FBuffer, sizeof FBuffer);
        if (lus <= 0) return;
        if (FTailleMaxReponse != 0 && FReponse.size() + size_t(lus) > FTailleMaxReponse) {
            FTropGrande = true;
            AReponse->abort();
            return;
        }
        FReponse.insert(FReponse.end(), FBuffer, FBuffer + lus);
    }
}

void TRequeteHttp::TerminerReponse(TRequeteQt* ARequete, QNetworkReply* AReponse) {
    // An exchange given up has nothing more to read.
    if (!ARequete->HorsDelai) LireDonnees(AReponse);
    const QVariant statut = AReponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const uint32_t code = FTropGrande         ? ERROR_WINHTTP_INVALID_SERVER_RESPONSE
                          : ARequete->HorsDelai ? ERROR_WINHTTP_TIMEOUT
                                                : CodeErreurReponse(*AReponse, statut.isValid(), ARequete->ErreurCertificat);
    {
        std::lock_guard garde(FSectionCritique);
        if (code == 0) {
            ARequete->Statut = statut.toInt();
            ARequete->TexteStatut =
                AReponse->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
            ARequete->Entetes = AReponse->rawHeaderPairs();
            ARequete->Http2 = AReponse->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
            FTraitee = true;
        } else {
            FErreur = true;
            FCodeErreur = {0, code};
        }
    }
    ARequete->Fin.notify_all();
    if (FAttente) FAttente->Signaler();
}

void TRequeteHttp::Detacher() {
    // Outside Executer the reply is already gone.
    if (!FRequete || !FRequete->Reponse) return;
    TRequeteQt* r = FRequete.get();
    if (!r->Session->Executer([r] {
            if (!r->Reponse) return;
            r->Reponse->disconnect();
            r->Reponse->abort();
            r->Reponse->deleteLater();
            r->Reponse = nullptr;
        }))
        r->Reponse = nullptr; // it went with the session
}

void TRequeteHttp::Executer(const TBytes& ACorps, const String& AEntetes) {
    struct TFinExecuter {
        TRequeteHttp* Requete;
        ~TFinExecuter() { Requete->Detacher(); }
    } fin{this};
    {
        std::lock_guard garde(FSectionCritique);
        FTraitee = FErreur = false;
    }
    int renvois = 0;
    Envoyer(ACorps, AEntetes);
    for (;;) {
        bool traitee, erreur;
        TypeResultatAsynchrone codeErreur;
        {
            std::unique_lock garde(FSectionCritique);
            // Without a waiter the calling thread just blocks until the answer ends.
            if (!FAttente) FRequete->Fin.wait(garde, [this] { return FTraitee || FErreur; });
            traitee = std::exchange(FTraitee, false);
            erreur = std::exchange(FErreur, false);
            codeErreur = std::exchange(FCodeErreur, TypeResultatAsynchrone{0, 0});
        }
        if (traitee) return;
        if (erreur) {
            if (codeErreur.dwError != ERROR_WINHTTP_RESEND_REQUEST)
                throw EExceptionWinhttp(codeErreur.dwError);
            if (++renvois > NombreMaximalRenvois) throw EExceptionWinhttp(ERROR_WINHTTP_CONNECTION_ERROR);
            Envoyer(ACorps, AEntetes);
            continue;
        }
        FAttente->Attendre();
    }
}

String TRequeteHttp::LireEntete(uint32_t ANiveau) const {
    const TRequeteQt& r = *FRequete;
    if (r.Statut == 0) return String();
    auto entete = [&r](const char* ANom) -> QByteArray {
        for (const auto& [nom, valeur] : r.Entetes)
            if (nom.compare(ANom, Qt::CaseInsensitive) == 0) return valeur;
        return QByteArray();
    };
    QByteArray texte;
    switch (ANiveau) {
    case WINHTTP_QUERY_STATUS_CODE:
        texte = QByteArray::number(r.Statut);
        break;
    case WINHTTP_QUERY_STATUS_TEXT:
        texte = r.TexteStatut;
        break;
    case WINHTTP_QUERY_RAW_HEADERS_CRLF:
        texte = (r.Http2 ? "HTTP/2 " : "HTTP/1.1 ") + QByteArray::number(r.Statut);
        if (!r.TexteStatut.isEmpty()) texte += ' ' + r.TexteStatut;
        texte += "\r\n";
        for (const auto& [nom, valeur] : r.Entetes) texte += nom + ": " + valeur + "\r\n";
        texte += "\r\n";
        break;
    case WINHTTP_QUERY_CONTENT_TYPE:
        texte = entete("Content-Type");
        break;
    case WINHTTP_QUERY_CONTENT_LENGTH:
        texte = entete("Content-Length");
        break;
    case WINHTTP_QUERY_DATE:
        texte = entete("Date");
        break;
    case WINHTTP_QUERY_LAST_MODIFIED:
        texte = entete("Last-Modified");
        break;
    case WINHTTP_QUERY_LOCATION:
        texte = entete("Location");
        break;
    case WINHTTP_QUERY_SERVER:
        texte = entete("Server");
        break;
    default:
        return String();
    }
    const QString resultat = QString::fromLatin1(texte);
    if (resultat.size() > LongueurMaximaleEntete) return String();
    return DeQt(resultat);
}
