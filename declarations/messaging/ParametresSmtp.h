#pragma once
// The SMTP parameters of a machine and the messaging profiles the server keeps for its
// clients, as the profiles service carries them: each record's fields travel in the order
// listed by TLX_RECORD.
//
// TypeParametresSmtp: Confirmes, NomServeur, PortIpServeur (16 bits), NomExpediteur,
// AdresseExpediteur, AdresseReponse, ConserverUneCopie, AdresseDesCopies, TousEnCopieCachee,
// AvecAuthentification, Identifiant and MotDePasse (enciphered holders), TLSImplicite,
// IgnorerStartTls, TimeOut (milliseconds, 0 waits forever).
// TypeProfilMessagerie: Identifiant (a GUID text), Nom, Parametres (the server part only).

#include "foundation/crypto/LoginChiffre.h"
#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <vector>

struct TypeParametresSmtp {
    bool Confirmes = false;
    String NomServeur;
    uint16_t PortIpServeur = 25;
    String NomExpediteur;
    // Several addresses may be separated by ";": the From header uses the first.
    String AdresseExpediteur;
    String AdresseReponse;
    bool ConserverUneCopie = false;
    String AdresseDesCopies;
    bool TousEnCopieCachee = true;
    bool AvecAuthentification = false;
    TypeLoginChiffre Identifiant;
    TypeMotDePasseChiffre MotDePasse;
    bool TLSImplicite = false;
    bool IgnorerStartTls = false;
    uint32_t TimeOut = 10000;
    // Whether AUTH may be sent over a connection that TLS does not protect. Kept with the
    // stored parameters ("AuthentificationSansTLS"), never on the wire: false for new
    // parameters, and for parameters stored before it existed, true when they chose
    // IgnorerStartTls.
    bool AuthentificationSansTLS = false;

    // True unless confirmed, with a server, a port, a sender's name and address, the copies'
    // addresses when copies are kept, and with authentication an identifier and a password.
    bool SontIncomplets() const;
};
TLX_RECORD(TypeParametresSmtp, Confirmes, NomServeur, PortIpServeur, NomExpediteur, AdresseExpediteur,
           AdresseReponse, ConserverUneCopie, AdresseDesCopies, TousEnCopieCachee, AvecAuthentification,
           Identifiant, MotDePasse, TLSImplicite, IgnorerStartTls, TimeOut)

// The defaults every reader starts from: port 25, time-out 10000 ms, recipients hidden from
// each other, and an empty identifier and password.
TypeParametresSmtp ParametresSmtpParDefaut();

// The clear text of an enciphered holder; empty for a holder never set. Raises Exception
// ("Erreur de déchiffrement.") for bytes that do not decipher.
template <class T, uint32_t AModeDefaut>
String EnClair(const TValeurChiffree<T, AModeDefaut>& AValeur) {
    return AValeur.FValeurChiffree.empty() ? String() : AValeur.EnChaine();
}

struct TypeProfilMessagerie {
    String Identifiant;
    String Nom;
    TypeParametresSmtp Parametres;
};
TLX_RECORD(TypeProfilMessagerie, Identifiant, Nom, Parametres)

using TArrayProfilMessagerie = std::vector<TypeProfilMessagerie>;
