#pragma once
// A network server for the tests of the application layer: its listening settings, its tables
// of connected and present clients (filled by the test), its events, and the disconnections
// asked of it.

#include "host/InvocateurMultiple.h"
#include "transport/ClientsIP.h"
#include "transport/Serveur.h"

#include <memory>
#include <utility>
#include <vector>

namespace essaiapplication {

class TServeurEssai : public TObjetInterfacable, public virtual IServeur {
public:
    TServeurEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServeur>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    bool GetDeconnecterClientsMorts() override { return Morts; }
    void SetDeconnecterClientsMorts(bool AValeur) override { Morts = AValeur; }
    bool GetUtiliserUdp() override { return Udp; }
    void SetUtiliserUdp(bool AValeur) override { Udp = AValeur; }
    String GetPortUDP() override { return PortUdp; }
    void SetPortUDP(const String& APort) override { PortUdp = APort; }
    String GetPortTCP() override { return PortTcp; }
    void SetPortTCP(const String& APort) override { PortTcp = APort; }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() override { return &Evenements; }
    TXiClientConnecte* GetTableClientConnecte() override { return Connectes.get(); }
    TXiClientPresent* GetTableClientPresent() override { return Presents.get(); }
    void DeconnecterClient(int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ASignal) override {
        Deconnexions.emplace_back(AIdentConnexion, ASignal);
    }

    bool Morts = false;
    bool Actif = false; // listening
    bool Udp = true;
    String PortUdp = u"55200";
    String PortTcp = u"49500";
    TGestionnaireInvocateursMultiples Evenements;
    std::unique_ptr<TXiClientConnecte> Connectes = std::make_unique<TXiClientConnecte>();
    std::unique_ptr<TXiClientPresent> Presents = std::make_unique<TXiClientPresent>();
    std::vector<std::pair<int32_t, TypeModeDeconnexionApplicatif>> Deconnexions;

    bool EstActif() override { return Actif; }
    bool TcpActif() override { return Actif; }
    void CompterConnexionsProfil(TypeCompteursConnexionsProfil&) override {}
    void SetNomApplication(const String&) override {}
    uint32_t GetIdentProfilServeur() override { return 0; }
    void SetIdentProfilServeur(uint32_t) override {}
    bool GetUtiliserTcp() override { return true; }
    void SetUtiliserTcp(bool) override {}
    String GetPortLocalUDP() override { return {}; }
    void SetPortLocalUDP(const String&) override {}
    String GetPortLocalTCP() override { return {}; }
    void SetPortLocalTCP(const String&) override {}
    TXiClientAContacter* GetTableClientAContacter() override { return nullptr; }
    void AjouterClientAContacter(const TypeDefClientAContacter&) override {}
    void EffacerBlacklist() override {}
    void Activer() override {}
    void Desactiver(const TContexteDesactivation*, bool) override {}
    void ReinitialiserPorts() override {}
    void ModifierClientConnecte(int32_t, const TypeClientIP&) override {}
    bool GetClientConnecte(int32_t, TypeClientIP&) override { return false; }
    const TypeClientIP* ClientConnecte(int32_t) override { return nullptr; }
    bool UtilisateurConnecte(uint32_t) override { return false; }
    void GestionGenreBaseDemandee(int32_t, TypeGenreBaseDemandee, const String&) override {}
    TypeLimitesConnexions GetLimitesConnexions() override { return Limites; }
    void SetLimitesConnexions(const TypeLimitesConnexions& ALimites) override { Limites = ALimites; }
    TypeLimitesConnexions Limites;
};

} // namespace essaiapplication
