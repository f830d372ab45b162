#pragma once
// The people services of a base behind the data server, for the tests that call them as logged-in
// clients over real loopback connections: the base's list of services on an interlocutor of the
// server, the network notifier sending each commit to the logged-in clients, remote proxies
// built from a service's declaration, and a copy of the base file read back as a restart would.

#include "server/core/tests/ServeurEssai.h"
#include "server/donnees/IdentificationPersonnes.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/people/tests/PersonnesEssai.h"

#include <memory>
#include <vector>

namespace essai_serveur {

class ServeurPersonnesEssai : public ServeurEssai {
protected:
    static constexpr int32_t kInterlocuteurBasePersonnes = 2;

    void SetUp() override;
    void TearDown() override;

    // The commits a client has received.
    static size_t Notifications(const TClientServeurEssai& AClient);

    // A service of the base as the client reaches it, over its declaration.
    template <class I>
    ComPtr<I> Distant(TClientServeurEssai& AClient) {
        return Supports<I>(ProxyDistant(AClient, I::Declaration()));
    }
    // The same over the server's own descriptor, whose rows travel in their table's stored form:
    // the client reads them in the base itself, as a client reads them in its copy.
    template <class I>
    ComPtr<I> DistantAvecDescripteur(TClientServeurEssai& AClient) {
        return Supports<I>(ProxyDistantAvecDescripteur(AClient, I::IID));
    }

    // A copy of the base file read back: what a restart replays from the journal.
    std::unique_ptr<TCoupleBrvEssai> Relue();

    // The file store's configuration and base control, for a test that puts the store in service:
    // declared before the base so that they outlive its list of services.
    ComPtr<TInstanciateurDocumentsEssai> Instanciateur;
    ComPtr<TControleBaseDocumentsEssai> Controle;
    TBasePersonnesEssai B;
    // The base's teachers and staff logging in, once a test installs it.
    TIdentificationPersonnes Identification;
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;

private:
    ComPtr<IProxyServiceInvocable> ProxyDistant(TClientServeurEssai& AClient, const TDeclarationService& ADeclaration);
    ComPtr<IProxyServiceInvocable> ProxyDistantAvecDescripteur(TClientServeurEssai& AClient, const TGUID& AIID);
    ComPtr<IProxyServiceInvocable> ProxySurInfo(IInterlocuteur* AInterlocuteur, IInfoServiceInvocable* AInfo);
    int FCopies = 0;
};

} // namespace essai_serveur
