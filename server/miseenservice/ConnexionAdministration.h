#pragma once
// The administration window's own connection to a server that another process runs on this
// machine: a client endpoint over TCP on the loopback address that identifies, authenticates
// (the session key then enciphers every frame) and logs in with an account of that server's
// user base, in the administrative mode, as any client does. Its file-information service is
// then reached through the server's interlocutor 1. The orders the server sends are never run
// here (they would act on this process's state).
//
// Every wait handles the main thread's events, sleeping between them, bounded (a server that
// never answers is given up, as the program's stop gives it up); main thread only. The typed
// password is only held, enciphered, for the log-in's steps.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/String.h"

#include <chrono>
#include <cstdint>
#include <memory>

struct IServiceInfosFichiersServeur;

// How long each wait lasts at most: a step of the log-in, and the host record of what holds the
// port at the start (tests shorten them).
struct TDelaisConnexionAdministration {
    static inline std::chrono::milliseconds Reponse{std::chrono::seconds(20)};
    static inline std::chrono::milliseconds Sondage{std::chrono::seconds(5)};
};

// Something listens on the TCP port of the loopback address (a server in service, or another
// program).
bool PortTcpEnServiceIci(uint16_t APort);
// What listens there answers a client's host record as a server of this product does (within a
// few seconds); nothing else is offered to be piloted.
bool ServeurTlxEcouteIci(uint16_t APort);

class TConnexionAdministration {
public:
    TConnexionAdministration();
    ~TConnexionAdministration();
    TConnexionAdministration(const TConnexionAdministration&) = delete;
    TConnexionAdministration& operator=(const TConnexionAdministration&) = delete;

    // Contacts the server on the port and logs in with the account (asking the modification
    // status). True when the server logged it in, whatever status it granted; else Refus says
    // why.
    bool Connecter(uint16_t APort, const String& ALogin, const String& AMotDePasse);
    bool Connectee() const;
    const String& Refus() const { return FRefus; }
    // The last failure was the server not answering (it may be switching its base), not a
    // refusal of the account.
    bool Injoignable() const { return FInjoignable; }

    // Ends the connection; the object (and what its service's proxies point to) stays, every
    // question asked through them then failing at once.
    void Fermer();

    // The server's file-information service; null before a log-in that passed.
    ComPtr<IServiceInfosFichiersServeur> ServiceInfosFichiers();

    struct TEtat;

private:
    std::unique_ptr<TEtat> FEtat;
    String FRefus;
    bool FInjoignable = false;
};

inline constexpr const char16_t* SConnexionAdministrationInjoignable =
    u"Le serveur ne répond pas sur le port %s.";
inline constexpr const char16_t* SConnexionAdministrationRefusee =
    u"Identifiant ou mot de passe refusé par le serveur.";
