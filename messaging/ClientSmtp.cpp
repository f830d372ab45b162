#include "messaging/ClientSmtp.h"

#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ChainesUtilitaires.h"
#include "host/ModeCommit.h"
#include "messaging/ParametresSmtp.h"
#include "platform/Reseau.h"

#include <QByteArray>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

TLX_CLASS_IMPL(TClientSmtp)

namespace {

constexpr size_t TailleReceptionSmtp = 65536;
// A reply past either bound ends the session: a server that keeps sending continuation lines
// cannot make the client keep its bytes without end (RFC 5321 lines hold at most 512 octets).
constexpr size_t TailleMaxReponseSmtp = 65536;
constexpr size_t LignesMaxReponseSmtp = 512;
// With a wait object, the socket is looked at between two runs of the application's events.
constexpr int32_t TrancheAttenteMs = 50;
constexpr const char16_t* MasqueSecretSmtp = u"********";

// Why the server's name did not resolve, in French.
String TexteErreurResolution(int ACode) {
    switch (ACode) {
    case EAI_NONAME: return u"nom de serveur inconnu";
    case EAI_AGAIN: return u"échec momentané de la résolution du nom";
    case EAI_FAIL: return u"échec de la résolution du nom";
    default: return FromUtf8(gai_strerror(ACode));
    }
}

uint64_t TicksMs() {
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

// 7-bit ASCII; other characters become "?".
std::string VersAscii(StringView ATexte) {
    std::string r(ATexte.size(), '?');
    for (size_t i = 0; i < ATexte.size(); ++i)
        if (ATexte[i] < 128) r[i] = char(ATexte[i]);
    return r;
}

String DepuisAscii(std::string_view AOctets) {
    String r(AOctets.size(), u'?');
    for (size_t i = 0; i < AOctets.size(); ++i)
        if (uint8_t(AOctets[i]) < 128) r[i] = char16_t(AOctets[i]);
    return r;
}

String Base64(const std::string& AOctets) {
    const QByteArray base64 = QByteArray::fromStdString(AOctets).toBase64();
    return FromAscii(std::string_view(base64.constData(), size_t(base64.size())));
}

// Whether an EHLO reply offers the extension: one of its lines "250-KEYWORD..." or "250 KEYWORD..."
// (RFC 5321 4.1.1.1), the keyword compared without regard to case; with AParametre, the
// extension's parameters (blank-separated, or after "=" in the older "AUTH=" form) hold it too.
bool ExtensionSmtp(StringView AReponse, StringView AMotCle, StringView AParametre = {}) {
    for (size_t debut = 0; debut < AReponse.size();) {
        size_t fin = AReponse.find(u'\n', debut);
        if (fin == StringView::npos) fin = AReponse.size();
        StringView ligne = AReponse.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == u'\r') ligne.remove_suffix(1);
        if (ligne.size() < 4 || ligne.substr(0, 3) != u"250" || (ligne[3] != u'-' && ligne[3] != u' ')) continue;
        std::vector<String> mots;
        String mot;
        for (const char16_t c : UpperCase(ligne.substr(4))) {
            if (c != u' ' && c != u'=') {
                mot += c;
            } else if (!mot.empty()) {
                mots.push_back(std::move(mot));
                mot.clear();
            }
        }
        if (!mot.empty()) mots.push_back(std::move(mot));
        if (mots.empty() || mots[0] != UpperCase(AMotCle)) continue;
        if (AParametre.empty() || std::find(mots.begin() + 1, mots.end(), UpperCase(AParametre)) != mots.end())
            return true;
    }
    return false;
}

bool ContientSautDeLigne(StringView ATexte) {
    return ATexte.find_first_of(u"\r\n") != StringView::npos;
}

// The first of the ";"-separated addresses.
String PremiereAdresse(const String& AAdresses) {
    return Trim(AAdresses.substr(0, AAdresses.find(u';')));
}

String MessageSansSecret(const String& ATexte) {
    return ReplaceAll(ReplaceAll(ATexte, u"\r", u"\\r"), u"\n", u"\\n");
}

// A name of at least two labels of letters, digits and inner hyphens: what EHLO and HELO take
// besides an address literal (RFC 5321 4.1.2).
bool EstNomDeDomaineSmtp(StringView ANom) {
    if (ANom.empty() || ANom.size() > 255 || ANom.find(u'.') == StringView::npos) return false;
    for (size_t debut = 0; debut <= ANom.size();) {
        size_t fin = ANom.find(u'.', debut);
        if (fin == StringView::npos) fin = ANom.size();
        const StringView etiquette = ANom.substr(debut, fin - debut);
        if (etiquette.empty() || etiquette.size() > 63 || etiquette.front() == u'-' || etiquette.back() == u'-')
            return false;
        for (const char16_t c : etiquette)
            if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'))
                return false;
        debut = fin + 1;
    }
    return true;
}

// Commands go out in ASCII, where "josé@x.fr" would become "jos?@x.fr": an address a relay
// takes, and the mail reported sent to somebody else.
void VerifierAdresseSmtp(const String& AAdresse) {
    if (ContientSautDeLigne(AAdresse)) throw Exception(Format(SSautDeLigneSmtp, MessageSansSecret(AAdresse)));
    if (std::any_of(AAdresse.begin(), AAdresse.end(), [](char16_t c) { return c >= 128; }))
        throw Exception(Format(SAdresseHorsAsciiSmtp, AAdresse));
}

} // namespace

// The connection: a TCP client socket, non-blocking underneath so that every wait can be
// bounded and can let the application run.
class TSocketClientSmtp {
public:
    ~TSocketClientSmtp() { Fermer(); }
    bool Ouvert() const { return FDescripteur >= 0; }
    void Fermer() {
        if (FDescripteur >= 0) ::close(FDescripteur);
        FDescripteur = -1;
    }
    // Starts connecting to each address in turn: true once connected, false while under
    // way (Attendre then says when it is done); raises when no address can be reached.
    void Connecter(const String& AServeur, uint16_t APort, const std::function<void(bool)>& AEtapeAttente) {
        addrinfo indications{};
        indications.ai_family = AF_UNSPEC;
        indications.ai_socktype = SOCK_STREAM;
        addrinfo* adresses = nullptr;
        const std::string port = std::to_string(APort);
        const int r = getaddrinfo(ToUtf8(AServeur).c_str(), port.c_str(), &indications, &adresses);
        if (r != 0) throw Exception(Format(SConnexionSmtpImpossible, AServeur, int32_t(APort), TexteErreurResolution(r)));
        int erreur = 0;
        for (addrinfo* a = adresses; a && !Ouvert(); a = a->ai_next) {
            FDescripteur = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
            if (FDescripteur < 0) {
                erreur = errno;
                continue;
            }
            if (::connect(FDescripteur, a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) {
                erreur = errno;
                Fermer();
                continue;
            }
            try {
                while (!Pret(POLLOUT, AEtapeAttente)) {
                }
            } catch (...) {
                Fermer();
                freeaddrinfo(adresses);
                throw;
            }
            socklen_t taille = sizeof erreur;
            getsockopt(FDescripteur, SOL_SOCKET, SO_ERROR, &erreur, &taille);
            if (erreur != 0) Fermer();
        }
        freeaddrinfo(adresses);
        if (!Ouvert())
            throw Exception(Format(SConnexionSmtpImpossible, AServeur, int32_t(APort), SysErrorMessage(erreur)));
    }
    // AProgres, when given, runs each time the peer took bytes.
    void Envoyer(const void* AOctets, size_t ACompte, const std::function<void(bool)>& AEtapeAttente,
                 const std::function<void()>& AProgres = {}) {
        const auto* p = static_cast<const char*>(AOctets);
        while (ACompte > 0) {
            const ssize_t n = ::send(FDescripteur, p, ACompte, MSG_NOSIGNAL);
            if (n > 0) {
                p += n;
                ACompte -= size_t(n);
                if (AProgres) AProgres();
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                Pret(POLLOUT, AEtapeAttente);
            } else if (n < 0 && errno != EINTR) {
                throw Exception(Format(SErreurSocketAsynchrone, errno));
            }
        }
    }
    // What arrives within AAttenteMs (-1: no limit): a positive count, 0 once the peer
    // closed, -1 when nothing came; a socket error adds a line to AErreurs.
    ssize_t Recevoir(void* ATampon, size_t ATaille, int32_t AAttenteMs, String& AErreurs) {
        pollfd p{FDescripteur, POLLIN, 0};
        const int r = ::poll(&p, 1, AAttenteMs);
        if (r <= 0) return -1;
        const ssize_t n = ::recv(FDescripteur, ATampon, ATaille, 0);
        if (n < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                AjouterLigne(AErreurs, Format(SErreurSocketAsynchrone, errno));
            return -1;
        }
        return n;
    }
    // The bytes sent that the peer has not acknowledged yet; 0 when it cannot be told.
    int OctetsNonAcquittes() const {
        int n = 0;
        return ::ioctl(FDescripteur, SIOCOUTQ, &n) == 0 ? n : 0;
    }
    // Whether something came (or the peer closed) within AAttenteMs.
    bool Lisible(int32_t AAttenteMs) const {
        pollfd p{FDescripteur, POLLIN, 0};
        return ::poll(&p, 1, AAttenteMs) > 0;
    }
    // The connection's own address as an SMTP address literal ("[192.0.2.1]", "[IPv6:2001:db8::1]");
    // empty when it cannot be read.
    String LitteralAdresseLocale() const {
        sockaddr_storage adresse{};
        socklen_t taille = sizeof adresse;
        if (::getsockname(FDescripteur, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) return String();
        char texte[INET6_ADDRSTRLEN] = {};
        if (adresse.ss_family == AF_INET &&
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&adresse)->sin_addr, texte, sizeof texte))
            return u"[" + FromUtf8(texte) + u"]";
        if (adresse.ss_family == AF_INET6 &&
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&adresse)->sin6_addr, texte, sizeof texte))
            return u"[IPv6:" + FromUtf8(texte) + u"]";
        return String();
    }
    // A wait for the socket to be ready; runs a wait step when it is not.
    bool Pret(short AEvenement, const std::function<void(bool)>& AEtapeAttente) {
        pollfd p{FDescripteur, AEvenement, 0};
        if (::poll(&p, 1, TrancheAttenteMs) > 0) return true;
        AEtapeAttente(false);
        return false;
    }

private:
    int FDescripteur = -1;
};

TClientSmtp::TClientSmtp(const TypeParametresSmtp& AParametres, IAttenteRetourAsynchrone* AAttente,
                         TCustomTraceur* ATraceur)
    : FTraceur(ATraceur), FParametres(AParametres), FAttente(AAttente) {
    if (FParametres.SontIncomplets()) throw Exception(SParametresSmtpIncomplets);
    FSocket = std::make_unique<TSocketClientSmtp>();
    TypeOptionsTLS options;
    options.AccepterCertificatNonVerifie =
        SameText(Trim(LireReglageApplicatif(SSectionReglagesMessagerie, u"AccepterCertificatNonVerifie")), u"true");
    options.FichierAutorites = Trim(LireReglageApplicatif(SSectionReglagesMessagerie, u"FichierAutorites"));
    options.FichierCertificatClient = Trim(LireReglageApplicatif(SSectionReglagesMessagerie, u"FichierCertificatClient"));
    if (const String hexa = Trim(LireReglageApplicatif(SSectionReglagesMessagerie, u"MotDePasseCertificatClient"));
        !hexa.empty()) {
        try {
            TypeMotDePasseChiffre motDePasse;
            motDePasse.DeChaineHexa(hexa);
            options.MotDePasseCertificatClient = motDePasse.EnChaine();
        } catch (const Exception&) {
            // an unreadable password leaves the certificate unusable, the session goes on
        }
    }
    FSessionTLS = std::make_unique<TSessionTLSClient>(options);
    const String fragments = LireReglageApplicatif(SSectionReglagesMessagerie, u"AdressesInternes");
    for (const String& fragment : Decouper(fragments, u";", -1))
        if (const String f = Trim(fragment); !f.empty()) FFragmentsInternes.push_back(f);
}

TClientSmtp::~TClientSmtp() = default;

void TClientSmtp::Tracer(const String& ATexte) {
    if (FTraceur) FTraceur->TracerChaine(ATexte);
}

void TClientSmtp::VerifierInterruption() const {
    if (FInterrompu) throw EAbort(SEnvoiInterrompu);
}

void TClientSmtp::Interrompre() {
    FInterrompu = true;
    if (FAttente) FAttente->Interrompre();
}

uint64_t TClientSmtp::DelaiEnCours() const {
    if (FParametres.TimeOut == 0) return 0;
    return FAttenteFinDonnees ? std::max<uint64_t>(FParametres.TimeOut, DelaiReponseFinDonneesMs) : FParametres.TimeOut;
}

int32_t TClientSmtp::AttenteMaxMs(uint64_t ADebut) const {
    int32_t attente = -1;
    if (const uint64_t delai = DelaiEnCours(); delai != 0) {
        const uint64_t ecoule = TicksMs() - ADebut;
        attente = ecoule >= delai ? 0 : int32_t(std::min<uint64_t>(delai - ecoule, INT32_MAX));
    }
    if (FAttente) attente = attente < 0 ? TrancheAttenteMs : std::min(attente, TrancheAttenteMs);
    return attente;
}

void TClientSmtp::VerifierDelaiAttente(uint64_t ADebut, bool AFerme) {
    // A session that timed out, was closed or failed on its socket has nothing more to say:
    // its end closes it at once.
    if (const uint64_t delai = DelaiEnCours(); delai != 0 && TicksMs() - ADebut > delai) {
        FSessionRompue = true;
        throw Exception(SDelaiSmtpDepasse);
    }
    if (AFerme) {
        FSessionRompue = true;
        throw Exception(SDeconnecteSmtp);
    }
    if (FAttente) {
        FAttente->Signaler();
        FAttente->Attendre();
    }
    if (!FErreursSocket.empty()) {
        FSessionRompue = true;
        const String erreurs = std::move(FErreursSocket);
        FErreursSocket.clear();
        throw Exception(erreurs);
    }
}

size_t TClientSmtp::LongueurReponseRecue() {
    // Only the bytes not yet looked at are scanned: a reply that grows read after read costs
    // its length once.
    TAnalyseReponse& a = FAnalyse;
    if (a.Longueur != 0) return a.Longueur;
    while (a.Examine < FRecu.size()) {
        const size_t fin = FRecu.find('\n', a.Examine);
        if (fin == std::string::npos) {
            a.Examine = FRecu.size();
            break;
        }
        a.Examine = fin + 1;
        const size_t debut = a.DebutLigne;
        a.DebutLigne = fin + 1;
        if (fin - debut < 4 || FRecu[debut + 3] != '-') return a.Longueur = fin + 1;
        ++a.Lignes;
    }
    if (FRecu.size() > TailleMaxReponseSmtp || a.Lignes >= LignesMaxReponseSmtp) {
        FSessionRompue = true;
        throw Exception(Format(SReponseSmtpTropLongue, int64_t(TailleMaxReponseSmtp), int64_t(LignesMaxReponseSmtp)));
    }
    return 0;
}

String TClientSmtp::Accepter(const String& AReponse, const char16_t* ACode) const {
    const String code(ACode);
    if (AReponse.size() < code.size() || !SameText(AReponse.substr(0, code.size()), code))
        throw Exception(Format(SEchecEchangeSmtp, AReponse));
    return AReponse;
}

void TClientSmtp::EnvoyerOctets(const std::string& AOctets) {
    // The time-out bounds a wait in which the server takes nothing: a mail of megabytes over a
    // slow line may take far longer to go than the time-out while every wait is short.
    uint64_t debut = TicksMs();
    auto etape = [&](bool AFerme) { VerifierDelaiAttente(debut, AFerme); };
    auto progres = [&] { debut = TicksMs(); };
    try {
        if (FSessionTLS->Etat() != estNonInitialisee) {
            const TBytes chiffre =
                FSessionTLS->ChiffrerDonnees(reinterpret_cast<const uint8_t*>(AOctets.data()), AOctets.size());
            FSocket->Envoyer(chiffre.data(), chiffre.size(), etape, progres);
            Tracer(Format(u"  [TLS] >> %d octets", int32_t(chiffre.size())));
        } else {
            FSocket->Envoyer(AOctets.data(), AOctets.size(), etape, progres);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        // A connection that refuses what is written carries nothing more; a server that closes
        // mostly says why first, and its words tell the user more than the socket's error.
        FSessionRompue = true;
        if (const String reponse = ReponseDejaRecue(); !reponse.empty())
            throw Exception(Format(SEchecEchangeSmtp, reponse));
        throw;
    }
}

String TClientSmtp::ReponseDejaRecue() {
    std::string tampon(TailleReceptionSmtp, '\0');
    String erreurs;
    // Under TLS the words come enciphered, most often with the server's close notification after
    // them: they are deciphered as far as they go.
    const bool chiffre = FSessionTLS->Etat() != estNonInitialisee;
    try {
        for (ssize_t n; FRecu.size() <= TailleMaxReponseSmtp &&
                        (n = FSocket->Recevoir(tampon.data(), tampon.size(), 0, erreurs)) > 0;) {
            if (!chiffre) {
                FRecu.append(tampon.data(), size_t(n));
                continue;
            }
            if (FSessionTLS->Etat() != estInitialisee) break;
            FSessionTLS->TraiterDonneesChiffreesRecues(reinterpret_cast<const uint8_t*>(tampon.data()), size_t(n));
            if (FSessionTLS->EtatEchange() == eetDonneesRecues) {
                const TBytes clair = FSessionTLS->DonneesRecuesDechiffrees();
                FRecu.append(reinterpret_cast<const char*>(clair.data()), clair.size());
            }
        }
    } catch (const Exception&) {
        // What could not be deciphered says nothing; the socket's error is the failure.
    }
    try {
        const size_t longueur = LongueurReponseRecue();
        if (longueur == 0) return String();
        const String reponse = DepuisAscii(std::string_view(FRecu).substr(0, longueur));
        Tracer(u"<< " + TrimRight(reponse));
        return reponse;
    } catch (const Exception&) {
        return String();
    }
}

String TClientSmtp::EnvoyerCommande(const String& ACommande, bool AMasquer) {
    VerifierInterruption();
    if (ContientSautDeLigne(ACommande)) throw Exception(Format(SSautDeLigneSmtp, MessageSansSecret(ACommande)));
    Tracer(u">> " + (AMasquer ? String(MasqueSecretSmtp) : ACommande));
    EnvoyerOctets(VersAscii(ACommande) + "\r\n");
    return RecevoirReponse();
}

void TClientSmtp::VerifierEcheance(uint64_t ADebut) {
    if (const uint64_t delai = DelaiEnCours(); delai != 0 && TicksMs() - ADebut > delai) {
        FSessionRompue = true;
        throw Exception(SDelaiSmtpDepasse);
    }
}

void TClientSmtp::LireEnClair(uint64_t ADebut) {
    const uint64_t debut = ADebut;
    std::string tampon(TailleReceptionSmtp, '\0');
    for (;;) {
        VerifierInterruption();
        // Bytes that keep coming do not put the deadline back.
        VerifierEcheance(debut);
        const ssize_t n =
            FSocket->Recevoir(tampon.data(), tampon.size(), AttenteMaxMs(debut), FErreursSocket);
        if (n > 0) {
            FRecu.append(tampon.data(), size_t(n));
            return;
        }
        VerifierDelaiAttente(debut, n == 0);
    }
}

void TClientSmtp::EchangerTLS(bool APourReponse, uint64_t ADebut) {
    const uint64_t debut = ADebut != 0 ? ADebut : TicksMs();
    auto etape = [&](bool AFerme) { VerifierDelaiAttente(debut, AFerme); };
    std::string tampon;
    try {
        while (FSessionTLS->EtatEchange() != eetHorsEchange) {
            VerifierInterruption();
            switch (FSessionTLS->EtatEchange()) {
            case eetPreteAEnvoyer: {
                const TBytes octets = FSessionTLS->DonneesChiffreesAEnvoyer();
                FSocket->Envoyer(octets.data(), octets.size(), etape);
                Tracer(Format(u"  [TLS] >> %d octets", int32_t(octets.size())));
                break;
            }
            case eetAttenteDonnees: {
                VerifierEcheance(debut);
                if (tampon.empty()) tampon.resize(TailleReceptionSmtp);
                const ssize_t n =
                    FSocket->Recevoir(tampon.data(), tampon.size(), AttenteMaxMs(debut), FErreursSocket);
                if (n <= 0) {
                    VerifierDelaiAttente(debut, n == 0);
                    break;
                }
                Tracer(Format(u"  [TLS] << %d octets", int32_t(n)));
                FSessionTLS->TraiterDonneesChiffreesRecues(reinterpret_cast<const uint8_t*>(tampon.data()), size_t(n));
                break;
            }
            case eetDonneesRecues: {
                const TBytes clair = FSessionTLS->DonneesRecuesDechiffrees();
                FRecu.append(reinterpret_cast<const char*>(clair.data()), clair.size());
                if (APourReponse && LongueurReponseRecue() == 0) FSessionTLS->UnMessageDoitArriver();
                break;
            }
            case eetHorsEchange:
                break;
            }
        }
    } catch (...) {
        // A session whose protection failed cannot be spoken to any more.
        FSessionRompue = true;
        FSessionTLS->Abandonner();
        throw;
    }
}

void TClientSmtp::AttendreTransmission() {
    // The system keeps what was written until the line takes it: a mail of megabytes over a
    // slow line may still be on its way long after the last write. The server cannot answer
    // before it has it all, so the reply's time-out starts once the system holds nothing more,
    // or once nothing has moved for as long as the time-out.
    uint64_t debut = TicksMs();
    for (int precedent = FSocket->OctetsNonAcquittes(), reste = precedent; reste > 0;
         reste = FSocket->OctetsNonAcquittes()) {
        VerifierInterruption();
        if (reste < precedent) {
            debut = TicksMs();
            precedent = reste;
        }
        const int32_t attente = AttenteMaxMs(debut);
        if (FSocket->Lisible(attente < 0 ? TrancheAttenteMs : std::min(attente, TrancheAttenteMs))) return;
        VerifierDelaiAttente(debut, false);
    }
}

String TClientSmtp::RecevoirReponse() {
    // One deadline for the whole reply, however many reads it takes.
    const uint64_t debut = TicksMs();
    while (LongueurReponseRecue() == 0) {
        if (FSessionTLS->Etat() == estNonInitialisee) {
            LireEnClair(debut);
        } else {
            if (FSessionTLS->Etat() != estInitialisee) {
                FSessionRompue = true;
                throw Exception(SDeconnecteSmtp);
            }
            FSessionTLS->UnMessageDoitArriver();
            EchangerTLS(true, debut);
        }
    }
    const size_t longueur = LongueurReponseRecue();
    const String reponse = DepuisAscii(std::string_view(FRecu).substr(0, longueur));
    FRecu.erase(0, longueur);
    FAnalyse = {};
    Tracer(u"<< " + TrimRight(reponse));
    return reponse;
}

String TClientSmtp::DebutTLS() {
    Tracer(u"(Négociation TLS)");
    // Bytes that came in clear before the handshake are no part of the protected session.
    FRecu.clear();
    FAnalyse = {};
    FSessionTLS->Initialiser(FParametres.NomServeur);
    EchangerTLS(false);
    Tracer(u"Info TLS : " + FSessionTLS->GetInfoTLS());
    return DepuisAscii(FRecu);
}

String TClientSmtp::FinTLS() {
    Tracer(u"(Fin TLS)");
    FSessionTLS->Finaliser();
    EchangerTLS(false);
    return DepuisAscii(FRecu);
}

String TClientSmtp::Connecter() {
    const uint64_t debut = TicksMs();
    FSocket->Connecter(FParametres.NomServeur, FParametres.PortIpServeur,
                       [&](bool AFerme) { VerifierDelaiAttente(debut, AFerme); });
    if (FParametres.TLSImplicite) DebutTLS();
    String reponse = Accepter(RecevoirReponse(), u"220");
    // A relay may greet before the real server.
    if (LowerCase(reponse).find(u"proxy") != String::npos) reponse = Accepter(RecevoirReponse(), u"220");
    FESmtp = reponse.find(u"ESMTP") != String::npos;
    return reponse;
}

void TClientSmtp::Deconnecter() {
    if (!FSessionRompue && FSessionTLS->Etat() == estInitialisee) FinTLS();
    FSocket->Fermer();
}

String TClientSmtp::EnvoyerEhlo() {
    // A server may refuse a client that does not name itself by a domain name or an address
    // literal: a machine named "SERVEUR_EDT" or "vm" gives the address of its connection.
    String hote = FromUtf8(platform::NomHoteLocal());
    if (!EstNomDeDomaineSmtp(hote)) hote = FSocket->LitteralAdresseLocale();
    if (hote.empty()) hote = u"localhost";
    // What the parameters ask of the server (STARTTLS, AUTH) is only known from EHLO's reply:
    // a greeting without "ESMTP" gets HELO only when nothing is asked of it.
    if (FESmtp || StartTlsDemande() || FParametres.AvecAuthentification)
        return Accepter(EnvoyerCommande(u"EHLO " + hote), u"250");
    return Accepter(EnvoyerCommande(u"HELO " + hote), u"250");
}

bool TClientSmtp::StartTlsDemande() const {
    return !FParametres.TLSImplicite && !FParametres.IgnorerStartTls;
}

String TClientSmtp::EnvoyerStartTls() {
    return Accepter(EnvoyerCommande(u"STARTTLS"), u"220");
}

String TClientSmtp::EnvoyerAuthLogin() {
    return Accepter(EnvoyerCommande(u"AUTH LOGIN"), u"334");
}

String TClientSmtp::EnvoyerIdentifiantBase64() {
    return Accepter(EnvoyerCommande(Base64(ToUtf8(EnClair(FParametres.Identifiant))), true), u"334");
}

String TClientSmtp::EnvoyerMotDePasseBase64() {
    return Accepter(EnvoyerCommande(Base64(ToUtf8(EnClair(FParametres.MotDePasse))), true), u"235");
}

String TClientSmtp::EnvoyerQuit() {
    return Accepter(EnvoyerCommande(u"QUIT"), u"221");
}

String TClientSmtp::EnvoyerRSet() {
    return EnvoyerCommande(u"RSET");
}

String TClientSmtp::EnvoyerMailFrom() {
    VerifierAdresseSmtp(PremiereAdresse(FParametres.AdresseExpediteur));
    return Accepter(EnvoyerCommande(u"MAIL FROM: <" + PremiereAdresse(FParametres.AdresseExpediteur) + u">"), u"250");
}

String TClientSmtp::EnvoyerRcptTo(const String& ADestinataire) {
    VerifierAdresseSmtp(ADestinataire);
    return Accepter(EnvoyerCommande(u"RCPT TO: <" + ADestinataire + u">"), u"250");
}

String TClientSmtp::EnvoyerData() {
    return Accepter(EnvoyerCommande(u"DATA"), u"354");
}

String TClientSmtp::EnvoyerDonnees(const String& ADonnees) {
    // Lines end with CR LF, whatever the text used: a lone CR or LF could otherwise end the
    // data early at a lenient server. Every line starting with "." gets one more.
    String texte;
    texte.reserve(ADonnees.size() + ADonnees.size() / 64 + 8);
    bool debutLigne = true;
    for (size_t i = 0; i < ADonnees.size(); ++i) {
        const char16_t c = ADonnees[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < ADonnees.size() && ADonnees[i + 1] == u'\n') ++i;
            texte += u"\r\n";
            debutLigne = true;
            continue;
        }
        if (debutLigne && c == u'.') texte += u'.';
        texte += c;
        debutLigne = false;
    }
    if (!debutLigne) texte += u"\r\n";
    VerifierInterruption();
    Tracer(u">> " + texte + u".");
    EnvoyerOctets(VersAscii(texte) + ".\r\n");
    AttendreTransmission();
    // A server may scan the whole mail (an attachment's viruses) before it answers the final
    // ".": RFC 5321 gives it ten minutes, and a mail reported failed after a shorter wait was
    // mostly delivered, then sent twice by a retry. Only this reply waits that long.
    FAttenteFinDonnees = true;
    String reponse;
    try {
        reponse = RecevoirReponse();
    } catch (...) {
        FAttenteFinDonnees = false;
        throw;
    }
    FAttenteFinDonnees = false;
    return Accepter(reponse, u"250");
}

void TClientSmtp::DebutSessionSmtp() {
    try {
        Connecter();
        String reponse = EnvoyerEhlo();
        if (StartTlsDemande()) {
            if (!ExtensionSmtp(reponse, u"STARTTLS")) throw Exception(SStartTlsNonPropose);
            EnvoyerStartTls();
            DebutTLS();
            reponse = EnvoyerEhlo();
        }
        if (FParametres.AvecAuthentification) {
            if (FSessionTLS->Etat() != estInitialisee && !FParametres.AuthentificationSansTLS)
                throw Exception(SAuthentificationSansTLS);
            if (!ExtensionSmtp(reponse, u"AUTH", u"LOGIN")) throw Exception(SAuthentificationNonProposee);
            EnvoyerAuthLogin();
            EnvoyerIdentifiantBase64();
            EnvoyerMotDePasseBase64();
        }
    } catch (const Exception& e) {
        Tracer(u"Exception : " + e.Message());
        throw;
    }
}

bool TClientSmtp::EstAdresseInterne(const String& AAdresse) const {
    const String adresse = LowerCase(AAdresse);
    return std::any_of(FFragmentsInternes.begin(), FFragmentsInternes.end(),
                       [&](const String& f) { return adresse.find(LowerCase(f)) != String::npos; });
}

void TClientSmtp::Envoyer(const String& ADonnees, std::span<const String> ADestinataires) {
    if (ContientSautDeLigne(FParametres.AdresseExpediteur))
        throw Exception(Format(SSautDeLigneSmtp, MessageSansSecret(FParametres.AdresseExpediteur)));
    VerifierAdresseSmtp(PremiereAdresse(FParametres.AdresseExpediteur));
    for (const String& d : ADestinataires) VerifierAdresseSmtp(d);
    std::vector<String> destinataires(ADestinataires.begin(), ADestinataires.end());
    if (EstAdresseInterne(FParametres.AdresseExpediteur))
        std::erase_if(destinataires, [&](const String& d) {
            return !EstAdresseInterne(d) &&
                   MessageSimple(true, Format(SConfirmationInterne, d), STitreConfirmationInterne, GMS_Question,
                                 TypeBoutonsMessageSimple{BMS_OK, BMS_Annuler}, nullptr, false, true) != 1;
        });
    if (destinataires.empty()) throw Exception(SSansDestinataire);
    FDestinatairesRefuses.clear();
    try {
        if (FReinitialisationNecessaire) EnvoyerRSet();
        EnvoyerMailFrom();
        // A recipient the server refuses (a parent's mailbox closed years ago) is set aside: the
        // others still get the mail (RFC 5321 3.3). A server that ends the session ends the mail.
        size_t acceptes = 0;
        for (const String& d : destinataires) {
            const String reponse = EnvoyerCommande(u"RCPT TO: <" + d + u">");
            // 251: the server forwards the mail to where the recipient now is (RFC 5321 3.4).
            if (reponse.starts_with(u"250") || reponse.starts_with(u"251")) {
                ++acceptes;
                continue;
            }
            const bool refusDuDestinataire = reponse.size() >= 3 && (reponse[0] == u'4' || reponse[0] == u'5') &&
                                             reponse.substr(0, 3) != u"421";
            if (!refusDuDestinataire) Accepter(reponse, u"250");
            FDestinatairesRefuses.push_back({d, Format(SEchecEchangeSmtp, reponse)});
        }
        if (acceptes == 0) throw Exception(FDestinatairesRefuses.front().Motif);
        EnvoyerData();
        EnvoyerDonnees(ADonnees);
    } catch (Exception& e) {
        FDestinatairesRefuses.clear();
        String prefixe;
        if (destinataires.size() == 1) {
            prefixe = Format(SNonDelivreA, destinataires[0]);
        } else {
            prefixe = SNonDelivreAPlusieurs;
            for (const String& d : destinataires) prefixe += u"\r\n\t" + d;
        }
        e.SetMessage(prefixe + u"\r\n" + e.Message());
        FReinitialisationNecessaire = true;
        Tracer(u"Exception : " + e.Message());
        throw;
    }
    FReinitialisationNecessaire = true;
}

void TClientSmtp::FinSessionSmtp() {
    if (FSessionRompue || !FSocket->Ouvert()) {
        // Nothing to say goodbye to: waiting for a reply would only wait out another delay.
        FSocket->Fermer();
        return;
    }
    try {
        EnvoyerQuit();
        Deconnecter();
    } catch (const Exception& e) {
        Tracer(u"Exception ignorée : " + e.Message());
        FSocket->Fermer();
    }
}

void TClientSmtp::Tester() {
    DebutSessionSmtp();
    EnvoyerMailFrom();
    FinSessionSmtp();
}
