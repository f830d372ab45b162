#pragma once
// The client of the server's own outgoing HTTP and HTTPS requests (language-module updates,
// exchanges with web services): two shared sessions, a connection to one server, a request
// with its answer, and the error they raise.
//
// A request runs either synchronously, the calling thread blocked until the whole answer is
// read, or asynchronously with a waiter (IAttenteRetourAsynchrone): the calling thread, the
// main thread, keeps handling its events in the waiter's Attendre while the answer arrives,
// and the answer's events end the wait with Signaler.
//
//     TClientHttp client(nullptr, u"maj.example", 443);
//     TRequeteHttp requete(&client, u"GET", u"/langues/Fra.dll.md5", true);
//     requete.Executer({}, String());
//     if (requete.StrStatutReponse() == u"200") ... requete.FReponse ...
//
// The exchanges run over Qt Network, TLS over OpenSSL with the certificate checks always on;
// proxies come from the system's configuration (http_proxy, https_proxy, no_proxy). Failures
// carry the error codes of the Windows HTTP service, whose texts the messages give.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/ChainesRessources.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

struct IAttenteRetourAsynchrone;

// Error codes of failed exchanges.
inline constexpr uint32_t ERROR_WINHTTP_TIMEOUT = 12002;
inline constexpr uint32_t ERROR_WINHTTP_INTERNAL_ERROR = 12004;
inline constexpr uint32_t ERROR_WINHTTP_INVALID_URL = 12005;
inline constexpr uint32_t ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
inline constexpr uint32_t ERROR_WINHTTP_OPERATION_CANCELLED = 12017;
inline constexpr uint32_t ERROR_WINHTTP_CANNOT_CONNECT = 12029;
inline constexpr uint32_t ERROR_WINHTTP_CONNECTION_ERROR = 12030;
inline constexpr uint32_t ERROR_WINHTTP_RESEND_REQUEST = 12032;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_CERT_DATE_INVALID = 12037;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_CERT_CN_INVALID = 12038;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_INVALID_CA = 12045;
inline constexpr uint32_t ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
inline constexpr uint32_t ERROR_WINHTTP_INVALID_HEADER = 12153;
inline constexpr uint32_t ERROR_WINHTTP_REDIRECT_FAILED = 12156;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_INVALID_CERT = 12169;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_CERT_REVOKED = 12170;
inline constexpr uint32_t ERROR_WINHTTP_NOT_INITIALIZED = 12172;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_FAILURE = 12175;
inline constexpr uint32_t ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR = 12178;
inline constexpr uint32_t ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY = 12185;
inline constexpr uint32_t ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY = 12186;

// Query levels of LireEntete.
inline constexpr uint32_t WINHTTP_QUERY_CONTENT_TYPE = 1;
inline constexpr uint32_t WINHTTP_QUERY_CONTENT_LENGTH = 5;
inline constexpr uint32_t WINHTTP_QUERY_DATE = 9;
inline constexpr uint32_t WINHTTP_QUERY_LAST_MODIFIED = 11;
inline constexpr uint32_t WINHTTP_QUERY_STATUS_CODE = 19;
inline constexpr uint32_t WINHTTP_QUERY_STATUS_TEXT = 20;
inline constexpr uint32_t WINHTTP_QUERY_RAW_HEADERS_CRLF = 22;
inline constexpr uint32_t WINHTTP_QUERY_LOCATION = 33;
inline constexpr uint32_t WINHTTP_QUERY_SERVER = 37;

TLX_RESOURCESTRING(ClientHttp, RS_EchecRequeteHttp, u"Échec de la requête http")
TLX_RESOURCESTRING(ClientHttp, RS_EchecRequeteHttpCode, u"Échec de la requête http (0x%0:.8x) : %1:s")

class EExceptionWinhttp : public Exception {
    TLX_EXCEPTION(EExceptionWinhttp, Exception)
public:
    using Exception::Exception;
    // 0: "Échec de la requête http"; otherwise the code and its description (RS_EchecRequeteHttpCode).
    explicit EExceptionWinhttp(uint32_t ACode);
};

// The description of an error code; "Erreur non précisée." when there is none.
String DescriptionErreurHttp(uint32_t ACode);

// A client certificate: the certificate in PEM, followed by any intermediate certificates,
// and its private key in PEM (RSA, EC or DSA, not encrypted).
struct TCertificatClient {
    std::string CertificatPem;
    std::string ClePriveePem;
};

struct TSessionHttp;
struct TConnexionHttp;
struct TRequeteQt;
class QNetworkReply;

// The two sessions of the process, each running the exchanges of its requests on a thread
// of its own: a synchronous request blocks its caller until the answer ends, an asynchronous
// one lets it wait in its waiter. Each opens on
// first use, with the executable's name without extension as user agent; the finaliser, or
// the end of the process's Qt application, closes them.
class TSingletonSessionWinHttp : public TClasseFinalisable {
    TLX_CLASS(TSingletonSessionWinHttp, TClasseFinalisable)
public:
    // Raises EExceptionWinhttp (not initialised) when the process has no Qt application.
    static TSessionHttp* GetSession(bool AAsynchrone);
    // The open sessions take the system's current proxy configuration.
    static void Reinitialiser();
    // Closes the synchronous session, then the asynchronous one.
    static void Finaliser();
};

class TClientHttp : public TObject {
    TLX_CLASS(TClientHttp, TObject)
public:
    // Asynchronous when AAttente is given.
    TClientHttp(IAttenteRetourAsynchrone* AAttente, const String& AServeur, uint16_t APortIp);
    ~TClientHttp() override;

private:
    friend class TRequeteHttp;
    std::unique_ptr<TConnexionHttp> FConnexion;
    ComPtr<IAttenteRetourAsynchrone> FAttente;
};

// One request and its answer; made for one Executer. A request executed asynchronously
// twice appends the second answer to the first.
class TRequeteHttp : public TObject {
    TLX_CLASS(TRequeteHttp, TObject)
public:
    // AParamUrl: the path, with its query when it has one. The client must outlive the request.
    TRequeteHttp(TClientHttp* AClientHttp, const String& AMethode, const String& AParamUrl, bool AHttps);
    ~TRequeteHttp() override;

    // The certificate presented when the server asks for one. Raises EExceptionWinhttp when
    // the certificate cannot be read, has no private key or its key cannot be read.
    void AjouterCertificatClient(const TCertificatClient* APtrCertif);
    // Sends the request with its body and extra header lines ("Name: value", CRLF between
    // lines), and collects the answer into FReponse. Raises EExceptionWinhttp when the
    // exchange fails; an answer of any status is not a failure. Once the client's session is
    // closed, an exchange under way and any later one fail as cancelled.
    void Executer(const TBytes& ACorps, const String& AEntetes);
    // The answer's header of that level: the status code (19), the status text (20), every
    // header line (22), or a header by its level; empty when absent or longer than 499
    // characters.
    String LireEntete(uint32_t ANiveau) const;
    String StrStatutReponse() const { return LireEntete(WINHTTP_QUERY_STATUS_CODE); }
    // An answer body longer than ATailleMax bytes (0: no limit) is cut off and the exchange
    // fails as an invalid server response.
    void LimiterReponse(size_t ATailleMax) { FTailleMaxReponse = ATailleMax; }
    // The last exchange failed for passing that limit.
    bool ReponseTropGrande() const { return FTropGrande; }
    // A redirection is not followed: its own answer (3xx, with its Location) is the answer.
    void SansRedirection();
    // An exchange that has not ended ADuree after it was sent (0: no limit) is given up and fails
    // as timed out, however its bytes keep coming: the transfer time-out only bounds a silence,
    // and a peer that sends a byte now and then would hold its caller for ever.
    void LimiterDuree(std::chrono::milliseconds ADuree) { FDureeMax = ADuree; }

    // The answer body.
    TBytes FReponse;

private:
    // Starts the exchange on the session's thread. Its events (data, end) run there.
    void Envoyer(const TBytes& ACorps, const String& AEntetes);
    void LireDonnees(QNetworkReply* AReponse);
    void TerminerReponse(TRequeteQt* ARequete, QNetworkReply* AReponse);
    // Stops the answer's events from reaching the request.
    void Detacher();

    std::unique_ptr<TRequeteQt> FRequete;
    ComPtr<IAttenteRetourAsynchrone> FAttente;
    struct TypeResultatAsynchrone {
        uint32_t dwResult;
        uint32_t dwError;
    };
    bool FTraitee = false;
    bool FErreur = false;
    size_t FTailleMaxReponse = 0;
    std::chrono::milliseconds FDureeMax{0};
    // Set on the session's thread when the body passed the limit.
    bool FTropGrande = false;
    TypeResultatAsynchrone FCodeErreur{0, 0};
    std::mutex FSectionCritique;
    char FBuffer[8192];
};
