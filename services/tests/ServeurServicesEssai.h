#pragma once
// A school base's services behind the data server, for the tests that call them as logged-in
// clients over real loopback connections: the base's list of services on an interlocutor of the
// server, the network notifier sending each commit to the logged-in clients, remote proxies, the
// base file's size and a copy of it read back as a restart would.

#include "server/core/tests/ServeurEssai.h"
#include "server/donnees/IdentificationPersonnes.h"
#include "services/people/tests/PersonnesEssai.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace essai_services {

using namespace essai_serveur;

class TServeurServicesEssai : public ServeurEssai {
protected:
    static constexpr int32_t kInterlocuteurServices = 2;

    // ABase is a member of the derived fixture: only its address is kept until SetUp.
    explicit TServeurServicesEssai(TBasePersonnesEssai& ABase) : FBaseServie(ABase) {}

    void SetUp() override;
    void TearDown() override;

    // The commits a client has received.
    static size_t Notifications(const TClientServeurEssai& AClient);
    // A client's proxy: over the server's descriptor (numbers travel as idents), or over the bare
    // declaration (raw values, as a client holding no copy of the tables sends them).
    template <class I>
    ComPtr<I> Distant(TClientServeurEssai& AClient, bool ABrut = false) {
        return Supports<I>(ABrut ? ProxyDistant(AClient, I::Declaration()) : ProxyDistantAvecDescripteur(AClient, I::IID));
    }
    // The same over the bare declaration of any interface.
    ComPtr<IProxyServiceInvocable> DistantDe(TClientServeurEssai& AClient, const TDeclarationService& ADeclaration) {
        return ProxyDistant(AClient, ADeclaration);
    }
    // An in-process service called by a peer as by a client that knows its GUID.
    void AppelerEnProcessusADistance(TClientServeurEssai& AClient, const TGUID& AService);
    uintmax_t TailleBase() const;
    // The base's teachers and staff log in with their own logins, under a persons account of the
    // user base ("PERSONNES", of the modification group) as under the guest of a real server;
    // undone at TearDown.
    void IdentifierLesPersonnes();
    // A copy of the base file under ANom, read back with its journal.
    std::unique_ptr<TCoupleBrvEssai> Relue(const char* ANom);

    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;

private:
    ComPtr<IInterlocuteur> Interlocuteur(TClientServeurEssai& AClient) const;
    ComPtr<IProxyServiceInvocable> ProxyDistant(TClientServeurEssai& AClient, const TDeclarationService& ADeclaration);
    ComPtr<IProxyServiceInvocable> ProxyDistantAvecDescripteur(TClientServeurEssai& AClient, const TGUID& AIID);
    ComPtr<IProxyServiceInvocable> ProxySurInfo(IInterlocuteur* AInterlocuteur, IInfoServiceInvocable* AInfo);

    TBasePersonnesEssai& FBaseServie;
    std::unique_ptr<TIdentificationPersonnes> FIdentificationPersonnes;
};

// The fixture over a base of the given kind, held as B.
template <class TBase>
class TServeurBaseEssai : public TServeurServicesEssai {
protected:
    TServeurBaseEssai() : TServeurServicesEssai(B) {}
    TBase B;
};

} // namespace essai_services
