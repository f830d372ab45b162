#pragma once
// The SMTP parameters of this machine in the current user's settings store, under
// "Software\Veltrane\Parametres SMTP" (foundation/registry/Registre.h), and the older proxy
// record still read to word a diagnostic.
//
//   value                 kind      field
//   NomServeur            string    NomServeur
//   PortIpServeur         integer   PortIpServeur (required)
//   NomExpediteur         string    NomExpediteur
//   AdresseExpediteur     string    AdresseExpediteur
//   AdresseReponse        string    AdresseReponse
//   ConserverUneCopie     Boolean   ConserverUneCopie
//   AdresseDesCopies      string    AdresseDesCopies
//   TousEnCopieCachee     Boolean   TousEnCopieCachee
//   AvecAuthentification  Boolean   AvecAuthentification (required)
//   IdentifiantChiffre    bytes     the enciphered bytes of Identifiant
//   MotDePasseChiffre     bytes     the enciphered bytes of MotDePasse
//   TLSImplicite          Boolean   TLSImplicite
//   IgnorerStartTls       Boolean   IgnorerStartTls
//   TimeOut               integer   TimeOut
//   AuthentificationSansTLS Boolean AuthentificationSansTLS (absent: IgnorerStartTls)
//
// Confirmes is not written: stored parameters read as confirmed, unless their identifier or
// password is found only in an older form (the clear "Identifiant", the "MotDePasseCrypte"
// bytes of the older password cipher); the next save writes the current forms and removes the
// older ones. The accounts
// of other mail programs that older versions imported have no counterpart here: without
// stored parameters the defaults apply.

#include "declarations/messaging/ParametresSmtp.h"

inline constexpr const char16_t* CleRegistreParametresSmtp = u"Software\\Veltrane\\Parametres SMTP";
inline constexpr const char16_t* CleRegistreInternet = u"Software\\Veltrane\\Internet";

// The settings of the messaging (section of the application parameters).
inline constexpr const char16_t* SSectionReglagesMessagerie = u"Messagerie";

struct TypeParametresProxy {
    bool UtiliserProxy = false;
    String NomProxy;
    uint16_t PortIpProxy = 8080;
};

// The stored parameters; without them (or when they cannot be read whole) the defaults, not
// confirmed.
void ChargerParametresSmtp(TypeParametresSmtp& AParametres);
// Raises ERegistryException when the store cannot be written.
void EnregistrerParametresSmtp(const TypeParametresSmtp& AParametres);
void ChargerParametresProxy(TypeParametresProxy& AParametres);

// The clear text of a password that older versions stored with their password cipher: the
// bytes XORed with the stream cipher's keystream (foundation/crypto/Chiffrement.h) of the key
// the setting "CleMotDePasseAncien" of the section "Messagerie" gives in hexadecimal, read as
// UTF-16 up to its first null character. Empty when the setting is absent or invalid, or the
// bytes are not a whole number of characters: such a password has to be typed again.
String DechiffrerMotDePasseAncien(const TBytes& AOctets);
