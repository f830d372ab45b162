#pragma once
// The automatic software update check: at launch (not as a service) and on the explicit
// command, the program asks the maker's information web service (SOAP, operation
// DemanderURLMiseAJour) whether a newer version is published.
//
// The server only tells: a newer version is journalled with its number, its date and its
// details link. Nothing is downloaded, written or started, and the server never stops for an
// update: an installer would need a signature published by the maker and checked against a
// public key of the settings, which do not exist yet.
//
// Settings (section "MiseAJourAutomatique" of the application settings): "URLService", the
// service's https endpoint, and "MagicKey", the token by which the service knows the program.
// Neither has a built-in value: without both, no request is made. The address is journalled
// and shown without the password it may hold (UrlSansMotDePasse). The exchange runs over
// https only, certificates checked, redirections not followed, given up after a minute; the
// answer is read up to 256 KiB and refused when it, or the XML it carries, declares a DTD or
// entities.
//
// Outcome of the exchange:
//   no answer (connection, TLS...), a status other than 200 without a SOAP fault, or a body
//   that is no XML: EExceptionMauvaiseConnection, its text the diagnosis of the connection
//   (below) with the details;
//   a SOAP fault, whatever the status: Exception "Message du serveur : " + its faultstring;
//   200 with an envelope: its Reponse text, which is no XML: EExceptionReceptionXml.
//
// Diagnosis, in this order: the machine has no route out ("Vous n'êtes pas connecté à
// Internet."); the service's host name does not resolve (the DNS text); a connection to its
// port is accepted (the site answers: "Une erreur est survenue pendant la mise à jour du
// logiciel."); otherwise the service is momentarily unavailable.
//
//   request (the Demande text)                answer (the Reponse text; empty: no information)
//   <DemandeUrlMaj>                           <MiseAJour>
//     <Produit/><Composant/><Langue/>           <URLDetailMAJ/><URL/><VersionCommerciale/>
//     <Version/><SousVersion/><Release/>        <Version/><SousVersion/><Release/><SousRelease/>
//     <SousRelease/><MagicKey/>[<Test>true]     <DateMAJ/>
//   </DemandeUrlMaj>                          </MiseAJour>

#include "foundation/product/Version.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"

#include <chrono>
#include <cstddef>

enum TypeMajOptionRecherche : uint8_t { MajOR_VersionSuperieure, MajOR_VersionExacte };
TLX_ENUM(TypeMajOptionRecherche, MajOR_VersionSuperieure, MajOR_VersionExacte)
using TypeMajOptionsRecherche = TSet<TypeMajOptionRecherche>;

TLX_DECLARE_EXCEPTION(EExceptionControleVersionNonProduite, Exception)
TLX_DECLARE_EXCEPTION(EExceptionMauvaiseConnection, Exception)
TLX_DECLARE_EXCEPTION(EExceptionCreationXmlDemande, Exception)
TLX_DECLARE_EXCEPTION(EExceptionReceptionXml, Exception)
TLX_DECLARE_EXCEPTION(EExceptionEchecTelech, Exception)

namespace maj_messages {
inline constexpr const char16_t* SErreurMAJ = u"Une erreur est survenue pendant la mise à jour du logiciel.";
inline constexpr const char16_t* SDemandeNonCreee = u"La demande xml au service web n' pas été créée. ";
inline constexpr const char16_t* SMessageServeur = u"Message du serveur : ";
inline constexpr const char16_t* SReponseInvalide = u"La réponse xml n'est pas valide. ";
inline constexpr const char16_t* SVersionNonProduite =
    u"Probleme de contrôle de version avant Mise à Jour du logiciel";
inline constexpr const char16_t* SVersionNonProduite2 = u"Vous executez une version qui n'a pas été produite !";
inline constexpr const char16_t* SNonConnecte = u"Vous n'êtes pas connecté à Internet.";
inline constexpr const char16_t* SIndisponible =
    u"Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez notre service "
    u"après-vente par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de votre compréhension.";
inline constexpr const char16_t* SDnsInconnu =
    u"Votre serveur DNS ne connaît pas l'adresse %s.\r\nVeuillez contacter votre administrateur réseau.";
inline constexpr const char16_t* SDetails = u"Détails : ";
inline constexpr const char16_t* SNouvelleVersion = u"Nouvelle mise à jour disponible : ";
inline constexpr const char16_t* SDisponibleDepuis = u"Une nouvelle mise à jour est disponible depuis le ";
inline constexpr const char16_t* SDejaAJour = u"Vous êtes déjà en possession de la dernière version de : ";
inline constexpr const char16_t* SVersionInconnue = u"Version inconnue";
inline constexpr const char16_t* SHttpsSeulement = u"L'adresse du service de mise à jour doit être en https : %s";
inline constexpr const char16_t* SReponseTropGrande = u"La réponse du service de mise à jour dépasse %d octets.";
inline constexpr const char16_t* SDtdRefusee = u"La réponse déclare une DTD ou des entités.";
inline constexpr const char16_t* SReponseNonXml = u"La réponse du service n'est pas du XML : ";
} // namespace maj_messages

struct TypeReglagesMiseAJour {
    String URLService;
    String MagicKey;
    // Both set.
    bool Complets() const { return !URLService.empty() && !MagicKey.empty(); }
    static TypeReglagesMiseAJour Lire();
};

class TMAJAuto : public TObject {
    TLX_CLASS(TMAJAuto, TObject)
public:
    // The answer read, at most.
    static constexpr size_t TailleMaxReponse = 256 * 1024;
    // The exchange given up past this (tests shorten it): the check runs before the server
    // starts, which a service sending its answer a byte now and then must not hold back.
    static inline std::chrono::milliseconds DureeMaxEchange{std::chrono::seconds(60)};

    TMAJAuto(bool ALancement, TypeMajOptionsRecherche AOptionsRecherche, const TypeVersion& AVersion,
             const TypeReglagesMiseAJour& AReglages = TypeReglagesMiseAJour::Lire());

    // Asks, then journals a newer version; on the explicit command an up-to-date program is
    // told so. Raises the exceptions above.
    void MettreAJour();
    void DemanderUrlMaj();
    // Raises EExceptionControleVersionNonProduite when the running version is above the
    // published one.
    bool NouvelleVersionDisponible();
    // The Demande text.
    String DocumentDemande() const;
    // Reads the Reponse text; raises EExceptionReceptionXml when it is no XML.
    void LireReponse(const String& AReponse);
    // The Reponse text of the service's SOAP answer (empty when it has none), its bytes decoded
    // as its XML declaration says. Raises EExceptionReceptionXml when the answer is no XML or
    // declares a DTD, Exception with the server's message for a SOAP fault.
    static String ReponseDeEnveloppe(const std::string& AOctets);
    // The Reponse text of the service's answer of that status code and text, raising as said
    // at the top; its bytes are decoded in the charset of its Content-Type (ATypeContenu) when
    // it names one, else as its XML declaration says.
    String ReponseHttp(const String& AStatut, const String& ATexteStatut, const std::string& AOctets,
                       const String& ATypeContenu = {}) const;
    // "Nouvelle mise à jour disponible : " and the published version; the date line; the
    // details link when it is an https address (else empty).
    String TexteNouvelleVersion() const;
    String TexteDate() const;
    String LienDetails() const;

    String FUrlServiceWeb;
    TypeVersion FVersion;
    String FSWUrlDetailMAJ;
    String FSWUrlMAJ;
    String FSWVersionCommerciale;
    String FSWDateMAJ;
    TypeVersion FSWVersion;
    TypeMajOptionsRecherche FOptionsRecherche;
    bool FLancement;
    String FMagicKey;

private:
    // The SOAP exchange: the Reponse text.
    String Interroger(const String& ADemande);
};

// What the diagnosis of a failed exchange asks of the machine.
struct TSondesConnexion {
    // The machine has a route out of it: a default route (IPv4 or IPv6) other than a refusal.
    bool (*MachineConnectee)();
    // The host name resolves.
    bool (*NomResolu)(const String& AHote);
    // A TCP connection to the host's port is accepted within a few seconds.
    bool (*SiteRepond)(const String& AHote, uint16_t APort);

    static bool MachineConnecteeSysteme();
    static bool NomResoluSysteme(const String& AHote);
    static bool SiteRepondSysteme(const String& AHote, uint16_t APort);
};

class TMajLogicielSW {
public:
    // The probes in use (those of the system unless a test replaced them).
    static inline TSondesConnexion Sondes{&TSondesConnexion::MachineConnecteeSysteme,
                                          &TSondesConnexion::NomResoluSysteme, &TSondesConnexion::SiteRepondSysteme};

    TMajLogicielSW() = delete;
    // True when an installer was started; never here. Failures are journalled, and shown as the
    // original did on the explicit command (a bad connection) or always (others); a running
    // version that was never published stays silent.
    static bool MAJAuto(bool AAutorisation, bool ALancement, TypeMajOptionsRecherche AOptionsRecherche,
                        const TypeVersion& AVersion);
    // The common option majautoserviceweb.urltestactive.
    static bool EnTest();
    // The machine has a route out and the service's host name resolves.
    static bool InternetConnected(const String& AUrl);
    // The connection diagnosis of a failed exchange, with its details.
    static String DiagnosticConnexion(const String& AUrl, const String& ADetails);
};

// The version the server checks at launch.
inline const TypeVersion VersionMiseAJourServeur{22, 0, 1, 11};
