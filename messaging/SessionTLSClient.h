#pragma once
// The client side of one TLS connection, driven by its caller: the session owns no socket.
// The caller sends what DonneesChiffreesAEnvoyer gives while the exchange is eetPreteAEnvoyer,
// hands what it receives to TraiterDonneesChiffreesRecues while it is eetAttenteDonnees, and
// takes the clear text with DonneesRecuesDechiffrees when it is eetDonneesRecues.
//
//   session  estNonInitialisee --Initialiser--> estInitEnCours --handshake done--> estInitialisee
//            --Finaliser--> estFinalEnCours --close notification sent--> estFinalisee
//            (the peer's close notification also ends in estFinalisee; Abandonner turns a
//            handshake or shutdown under way into estErreur)
//   exchange eetPreteAEnvoyer -> eetAttenteDonnees -> (eetPreteAEnvoyer again | eetDonneesRecues)
//            -> eetHorsEchange
//
// The server's certificate is checked against the system's store, the optional file of
// authorities and the server's name (or address); a setting, off by default, lets a
// certificate that does not verify through. When the server asks for a client certificate,
// the one of the optional PKCS#12 file is presented if it is meant for client authentication
// and issued by an authority the server accepts; otherwise the handshake goes on without one,
// and a server that then refuses it ends the session with the certificate message naming the
// authorities it accepts.
//
// TLS 1.2 at least; renegotiation is refused. Every failure raises Exception:
// "Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)" with the library's code and
// reason (the verification's for a certificate that does not verify).

#include "foundation/rtl/Object.h"

#include <cstdint>
#include <memory>

enum TypeEtatSessionTLS : uint8_t {
    estNonInitialisee,
    estInitEnCours,
    estInitialisee,
    estFinalEnCours,
    estFinalisee,
    estErreur
};

enum TypeEtatEchangeTLS : uint8_t { eetHorsEchange, eetPreteAEnvoyer, eetAttenteDonnees, eetDonneesRecues };

inline constexpr const char16_t* SErreurTLS = u"Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)";
inline constexpr const char16_t* SCertificatClientIntrouvable =
    u"Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de certification : ";

// What the session trusts and presents.
struct TypeOptionsTLS {
    // A server certificate that does not verify is accepted (its failure is still reported
    // by GetInfoTLS).
    bool AccepterCertificatNonVerifie = false;
    // PEM certificates of authorities trusted besides the system's store; empty: none.
    String FichierAutorites;
    // The client certificate, its key and chain, in a PKCS#12 file; empty: none.
    String FichierCertificatClient;
    String MotDePasseCertificatClient;
};

class TSessionTLSClient : public TObject {
    TLX_CLASS(TSessionTLSClient, TObject)
public:
    explicit TSessionTLSClient(const TypeOptionsTLS& AOptions = {});
    ~TSessionTLSClient() override;
    TSessionTLSClient(const TSessionTLSClient&) = delete;
    TSessionTLSClient& operator=(const TSessionTLSClient&) = delete;

    // Starts the handshake with the server of that name (or address); afterwards
    // estInitEnCours and eetPreteAEnvoyer.
    void Initialiser(const String& ANomDest);
    // Starts the shutdown: estFinalEnCours, eetPreteAEnvoyer (the close notification).
    void Finaliser();
    void Abandonner();
    void UnMessageDoitArriver();
    void TraiterDonneesChiffreesRecues(const uint8_t* AOctets, size_t ACompte);
    TBytes DonneesChiffreesAEnvoyer();
    // Records of the clear bytes; the session must be estInitialisee.
    TBytes ChiffrerDonnees(const uint8_t* AOctets, size_t ACompte);
    TBytes DonneesRecuesDechiffrees();
    // "Protocole : TLSv1.3 / TLS_AES_256_GCM_SHA384 [256] / Hachage : SHA384 / Échange des clés :
    // ECDHE", then the certificate's verification when it failed and was let through.
    String GetInfoTLS() const;

    TypeEtatSessionTLS Etat() const { return FEtat; }
    TypeEtatEchangeTLS EtatEchange() const { return FEtatEchange; }
    TypeOptionsTLS& Options() { return FOptions; }

private:
    struct TEtatTLS;
    void TraiterDonneesEnAttente();
    void EtapeNegociation();
    void DechiffrerDonnees();
    void TerminerEchange();
    void Liberer();
    TBytes Extraire();
    [[noreturn]] void ErreurTLS();

    TypeEtatSessionTLS FEtat = estNonInitialisee;
    TypeEtatEchangeTLS FEtatEchange = eetHorsEchange;
    bool FDernierEchange = false;
    TBytes FDonneesAEnvoyer;
    TBytes FReponse;
    TypeOptionsTLS FOptions;
    std::unique_ptr<TEtatTLS> FTLS;
};
