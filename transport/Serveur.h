#pragma once
// The server interface: how other components reach the network server (its listeners, its
// connections, its settings). The server core implements it and registers it in the extension
// dictionary; the transport's commands and endpoint reach it there.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/String.h"
#include "transport/LimitesConnexions.h"
#include "transport/TypesProtocole.h"
#include "users/TypesUtilisateurs.h"

#include <array>
#include <cstdint>

class TContexteDesactivation;
class TGestionnaireInvocateursMultiples;
class TXiClientAContacter;
class TXiClientConnecte;
class TXiClientPresent;
struct TypeClientIP;
struct TypeDefClientAContacter;

// The counters of CompterConnexionsProfil, by index: 0 server peers in service, 1 HTTP
// servers, 2 web services, 3 relays, 4 clients with modification, 5 with consultation, 6 with
// restricted modification, 7 with modification as an administrator of the profile, 8 with
// modification as "INV", 9 with modification as the super user.
using TypeCompteursConnexionsProfil = std::array<uint32_t, 10>;

struct IServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{4BB83311-72B8-4400-A065-56720087C40D}");
    virtual bool EstActif() = 0;
    virtual bool TcpActif() = 0;
    virtual void CompterConnexionsProfil(TypeCompteursConnexionsProfil& ACompteurs) = 0;
    virtual void SetNomApplication(const String& ANom) = 0;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() = 0;
    virtual uint32_t GetIdentProfilServeur() = 0;
    virtual void SetIdentProfilServeur(uint32_t AIdentProfilServeur) = 0;
    virtual bool GetDeconnecterClientsMorts() = 0;
    virtual void SetDeconnecterClientsMorts(bool AValeur) = 0;
    virtual bool GetUtiliserUdp() = 0;
    virtual void SetUtiliserUdp(bool AValeur) = 0;
    virtual bool GetUtiliserTcp() = 0;
    virtual void SetUtiliserTcp(bool AValeur) = 0;
    virtual String GetPortUDP() = 0;
    virtual void SetPortUDP(const String& APort) = 0;
    virtual String GetPortTCP() = 0;
    virtual void SetPortTCP(const String& APort) = 0;
    virtual String GetPortLocalUDP() = 0;
    virtual void SetPortLocalUDP(const String& APort) = 0;
    virtual String GetPortLocalTCP() = 0;
    virtual void SetPortLocalTCP(const String& APort) = 0;
    virtual TXiClientConnecte* GetTableClientConnecte() = 0;
    virtual TXiClientPresent* GetTableClientPresent() = 0;
    virtual TXiClientAContacter* GetTableClientAContacter() = 0;
    virtual void AjouterClientAContacter(const TypeDefClientAContacter& AClient) = 0;
    virtual void EffacerBlacklist() = 0;
    virtual void Activer() = 0;
    // Null context: both listeners, no signal to the clients.
    virtual void Desactiver(const TContexteDesactivation* AContexte, bool AForcer) = 0;
    virtual void ReinitialiserPorts() = 0;
    virtual void DeconnecterClient(int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ASignal) = 0;
    // Stores the connection's record (without the exclusive-mode signal).
    virtual void ModifierClientConnecte(int32_t AIdentConnexion, const TypeClientIP& AClient) = 0;
    virtual bool GetClientConnecte(int32_t AIdentConnexion, TypeClientIP& AClient) = 0;
    // The connection's record read in place, null when none: valid until the table next changes
    // (for a look at a few fields, where a copy of the record cost more than the look).
    virtual const TypeClientIP* ClientConnecte(int32_t AIdentConnexion) = 0;
    virtual bool UtilisateurConnecte(uint32_t AIdentUtilisateur) = 0;
    // Records the base a connection asks for.
    virtual void GestionGenreBaseDemandee(int32_t AIdentConnexion, TypeGenreBaseDemandee AGenre,
                                          const String& ANomBase) = 0;
    // The limits of connections, kept with the listening settings.
    virtual TypeLimitesConnexions GetLimitesConnexions() = 0;
    virtual void SetLimitesConnexions(const TypeLimitesConnexions& ALimites) = 0;
};
