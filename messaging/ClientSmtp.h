#pragma once
// An SMTP session with one outgoing mail server over one TCP connection, protected by TLS
// from the first byte (TLSImplicite) or after STARTTLS, which the parameters ask for unless
// IgnorerStartTls: then the session always starts with EHLO, and a server that does not offer
// STARTTLS gets nothing more (no mail goes out in clear when TLS was asked). Synchronous: each
// command's reply is read before the call returns. The client sends finished MIME text
// (ObjetMime.h) to bare addresses.
//
//   Create -> DebutSessionSmtp (connection, greeting, EHLO or HELO, STARTTLS, AUTH LOGIN)
//          -> Envoyer... (from the second on, after RSET) -> FinSessionSmtp -> Destroy
//
// A reply is every line up to its last (the code followed by a space), however the server's
// bytes are cut into reads; what follows it waits for the next reply. A reply has one deadline,
// the time-out, for all its reads, and at most 65536 bytes and 512 lines: past either the
// session ends with an error. Sending has no deadline of its own: the time-out runs from the
// last byte the server took, and the reply to a mail's data is awaited once the system passed all
// of it on. EHLO and HELO name the machine by its domain name, else by the connection's address
// literal. A session that timed out, was closed or failed ends (FinSessionSmtp)
// by closing its connection, without QUIT. Text goes out in 7-bit ASCII. The client refuses,
// before sending anything:
//   - a sender or recipient holding a CR or LF, or a character beyond ASCII (which would go out
//     as "?", another address);
//   - AUTH over a connection TLS does not protect, unless AuthentificationSansTLS;
//   - AUTH to a server whose EHLO reply does not offer AUTH LOGIN (HELO offers nothing: with
//     authentication asked the client always says EHLO);
//   - anything past EHLO when STARTTLS was asked and the server does not offer it;
//   - a server certificate that does not verify (unless the setting lets it through).
// The identifier and the password never reach the trace: their lines read ">> ********".
//
// Settings (section "Messagerie" of the application parameters): AccepterCertificatNonVerifie
// ("true"; off by default), FichierAutorites (PEM authorities trusted besides the system's),
// FichierCertificatClient (PKCS#12) with MotDePasseCertificatClient (the enciphered text form,
// TypeMotDePasseChiffre::EnChaineHexa), AdressesInternes (address fragments, ";"-separated, that
// make a sender in-house: its mails to other addresses are confirmed one by one; none by
// default).

#include "declarations/messaging/ParametresSmtp.h"
#include "messaging/SessionTLSClient.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TCustomTraceur;
struct IAttenteRetourAsynchrone;

inline constexpr const char16_t* SParametresSmtpIncomplets = u"Les paramètres d'envoi des e-mails sont incomplets.";
inline constexpr const char16_t* SEchecEchangeSmtp = u"Echec de l'échange SMTP. Message du serveur : %s";
inline constexpr const char16_t* SDelaiSmtpDepasse = u"Délai d'attente dépassé, le serveur SMTP n'a pas répondu.";
inline constexpr const char16_t* SDeconnecteSmtp = u"Reçu buffer de taille nulle. Déconnecté ?";
inline constexpr const char16_t* SReponseSmtpTropLongue =
    u"La réponse du serveur SMTP dépasse %d octets ou %d lignes : la session est abandonnée.";
inline constexpr const char16_t* SErreurSocketAsynchrone = u"Erreur socket asynchrone %d";
inline constexpr const char16_t* SSansDestinataire = u"Impossible d'envoyer un courrier électronique sans destinataire.";
inline constexpr const char16_t* SEnvoiInterrompu = u"L'envoi d'un courrier électronique a été interrompu.";
inline constexpr const char16_t* SNonDelivreA = u"Le courrier électronique n'a pas pu être délivré à %s.";
inline constexpr const char16_t* SNonDelivreAPlusieurs = u"Le courrier électronique n'a pas pu être délivré à :";
inline constexpr const char16_t* SConnexionSmtpImpossible = u"Connexion impossible au serveur SMTP %s:%d (%s)";
inline constexpr const char16_t* SAuthentificationSansTLS =
    u"L'authentification auprès du serveur SMTP est refusée sur une connexion non protégée par TLS.";
inline constexpr const char16_t* SStartTlsNonPropose =
    u"Le serveur SMTP ne propose pas STARTTLS alors que les paramètres demandent une communication chiffrée : "
    u"aucun courrier n'est envoyé en clair.";
inline constexpr const char16_t* SAuthentificationNonProposee =
    u"Le serveur SMTP ne propose pas l'authentification AUTH LOGIN : l'identifiant et le mot de passe ne lui "
    u"sont pas envoyés.";
inline constexpr const char16_t* SSautDeLigneSmtp = u"Adresse refusée : elle contient un saut de ligne (%s).";
inline constexpr const char16_t* SAdresseHorsAsciiSmtp =
    u"Adresse refusée : elle contient des caractères qu'un serveur SMTP ne reçoit pas dans une adresse (%s).";
inline constexpr const char16_t* SConfirmationInterne =
    u"Veuillez confirmer ou annuler l'envoi d'un courrier électronique à %s (hors du domaine veltrane)";
inline constexpr const char16_t* STitreConfirmationInterne =
    u"Message interne : confirmation d'envoi d'un courrier électronique";

class TSocketClientSmtp;

class TClientSmtp : public TObject {
    TLX_CLASS(TClientSmtp, TObject)
public:
    // Raises Exception (SParametresSmtpIncomplets) when the parameters are incomplete. The
    // wait object and the tracer are optional and not owned.
    TClientSmtp(const TypeParametresSmtp& AParametres, IAttenteRetourAsynchrone* AAttente, TCustomTraceur* ATraceur);
    ~TClientSmtp() override;

    String Connecter();
    void Deconnecter();
    void Interrompre();
    String DebutTLS();
    String FinTLS();
    String EnvoyerEhlo();
    String EnvoyerStartTls();
    String EnvoyerAuthLogin();
    String EnvoyerIdentifiantBase64();
    String EnvoyerMotDePasseBase64();
    String EnvoyerQuit();
    String EnvoyerRSet();
    String EnvoyerMailFrom();
    String EnvoyerData();
    String EnvoyerRcptTo(const String& ADestinataire);
    // The message text, dot-stuffed, and its terminator.
    String EnvoyerDonnees(const String& ADonnees);

    void DebutSessionSmtp();
    // One message to bare addresses. A failure names the recipients it was for. A recipient is
    // taken on 250 or 251 (forwarded); one the server refuses (a 4xx or 5xx reply to RCPT TO
    // but 421, which ends the message) does not stop the others: the
    // message goes to those accepted and the refused ones are listed by DestinatairesRefuses;
    // only when every recipient is refused does the message fail, with the first refusal.
    void Envoyer(const String& ADonnees, std::span<const String> ADestinataires);
    struct TypeDestinataireRefuse {
        String Adresse;
        // "Echec de l'échange SMTP. Message du serveur : " and the server's reply.
        String Motif;
    };
    // The recipients of the last message sent that the server refused, in order; empty after a
    // failure or when it went to everyone.
    const std::vector<TypeDestinataireRefuse>& DestinatairesRefuses() const { return FDestinatairesRefuses; }
    // QUIT and disconnection; never raises.
    void FinSessionSmtp();
    // A whole session with MAIL FROM as its only transaction.
    void Tester();

    // Whether the address holds one of the in-house fragments.
    bool EstAdresseInterne(const String& AAdresse) const;

    // Read from the settings at construction; may be changed before Connecter.
    TypeOptionsTLS& OptionsTLS() { return FSessionTLS->Options(); }
    std::vector<String>& FragmentsAdressesInternes() { return FFragmentsInternes; }
    const TSessionTLSClient& SessionTLS() const { return *FSessionTLS; }
    bool ESmtp() const { return FESmtp; }
    // The session timed out, was closed or failed on its socket: it can carry nothing more.
    bool SessionRompue() const { return FSessionRompue; }

    // How long the reply to the end of a mail's data is awaited, when the time-out is shorter
    // (RFC 5321 4.5.3.2: ten minutes); a time-out of 0 waits without end. Tests shorten it.
    static inline std::atomic<uint32_t> DelaiReponseFinDonneesMs{600000};

private:
    // STARTTLS is asked: neither TLS from the first byte nor a session left in clear.
    bool StartTlsDemande() const;
    String EnvoyerCommande(const String& ACommande, bool AMasquer = false);
    void EnvoyerOctets(const std::string& AOctets);
    String RecevoirReponse();
    // A whole reply that came and was not read yet (deciphered under TLS), without waiting;
    // empty otherwise.
    String ReponseDejaRecue();
    // Waits until the peer acknowledged every byte sent, something came from it, or nothing
    // moved for the time-out (which raises).
    void AttendreTransmission();
    // The length of the whole reply at the start of FRecu, 0 while it is not all there; raises
    // Exception (SReponseSmtpTropLongue) past the reply's bounds.
    size_t LongueurReponseRecue();
    String Accepter(const String& AReponse, const char16_t* ACode) const;
    // ADebut: when the reply began to be awaited (its deadline runs from there).
    void LireEnClair(uint64_t ADebut);
    // ADebut 0: the exchange's own start.
    void EchangerTLS(bool APourReponse, uint64_t ADebut = 0);
    // A wait step: raises on time-out, a closed connection or a socket error; lets the wait
    // object run the application's events.
    void VerifierDelaiAttente(uint64_t ADebut, bool AFerme);
    // Raises the time-out once the time-out has passed since ADebut, whatever came meanwhile.
    void VerifierEcheance(uint64_t ADebut);
    int32_t AttenteMaxMs(uint64_t ADebut) const;
    // The time-out of the wait under way (0: none).
    uint64_t DelaiEnCours() const;
    void Tracer(const String& ATexte);
    void VerifierInterruption() const;

    TCustomTraceur* FTraceur;
    TypeParametresSmtp FParametres;
    std::unique_ptr<TSocketClientSmtp> FSocket;
    String FErreursSocket;
    std::unique_ptr<TSessionTLSClient> FSessionTLS;
    bool FESmtp = false;
    bool FReinitialisationNecessaire = false;
    bool FInterrompu = false;
    ComPtr<IAttenteRetourAsynchrone> FAttente;
    std::vector<String> FFragmentsInternes;
    // Clear bytes received (or deciphered) and not yet taken by a reply.
    std::string FRecu;
    // How far the reply under way was scanned in FRecu: bytes looked at, the start of its
    // current line, its continuation lines, its length once whole.
    struct TAnalyseReponse {
        size_t Examine = 0;
        size_t DebutLigne = 0;
        size_t Lignes = 0;
        size_t Longueur = 0;
    };
    TAnalyseReponse FAnalyse;
    // The session timed out, was closed or failed: its end closes it without QUIT.
    bool FSessionRompue = false;
    // The reply awaited is the one to the end of a mail's data.
    bool FAttenteFinDonnees = false;
    std::vector<TypeDestinataireRefuse> FDestinatairesRefuses;
};
