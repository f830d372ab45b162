// The services of the base in service, published to the clients: the base's own list of
// proxies holds the document services (external files, the base-operation log), reached through
// interlocutor 2 of the server; the base's committed commands go to the logged-in clients
// through interlocutor 1.

#include "data/persistence/ListeNetBases.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/CablageServeur.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/CablageServicesDocuments.h"
#include "storage/NetBaseTrans.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "transport/invocation/NotificationsReseau.h"

#include <memory>

namespace {

constexpr int32_t cInterlocuteurBaseServeur = 2;

// Incoming calls to interlocutor 2 reach the base's list.
class TInterlocuteurBaseServeur : public TInterlocuteur {
public:
    explicit TInterlocuteurBaseServeur(TListeProxiesServicesInvocables* AListe)
        : TInterlocuteur(cInterlocuteurBaseServeur, nullptr), FListe(AListe) {}
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return FListe; }

private:
    TListeProxiesServicesInvocables* FListe;
};

// Owned here: the list is not reference-counted.
std::unique_ptr<TListeProxiesServicesInvocables> g_listeServicesBase;

void PublierServicesBase() {
    TNetBase* net = GetNetBase(0);
    auto* trans = dynamic_cast<TNetBaseTrans*>(net);
    auto* base = net ? dynamic_cast<TBaseXiBrv*>(net->BaseXi()) : nullptr;
    ComPtr<IGestionnaireInterlocuteurs> registre = GetGestionnaireInterlocuteurs();
    if (!trans || !base || !registre || g_listeServicesBase) return;
    g_listeServicesBase = std::make_unique<TListeProxiesServicesInvocables>();
    // The base's own list: its transactions are real ones, not a client's simulations.
    trans->SetListeServicesPropre(g_listeServicesBase.get());
    base->SetListeServices(g_listeServicesBase.get());
    CreerServicesDocuments(g_listeServicesBase.get(), base, net);
    trans->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(0x40)).get());
    ComPtr<IInterlocuteur> interlocuteur(new TInterlocuteurBaseServeur(g_listeServicesBase.get()));
    interlocuteur->SetContexte(net->Contexte());
    if (!registre->GetInterlocuteur(cInterlocuteurBaseServeur))
        registre->Ajouter({cInterlocuteurBaseServeur}, interlocuteur.get());
}

void RetirerServicesBase() {
    if (!g_listeServicesBase) return;
    if (TNetBase* net = GetNetBase(0)) {
        if (auto* trans = dynamic_cast<TNetBaseTrans*>(net)) {
            trans->SetNotifiant(nullptr);
            trans->SetListeServicesPropre(nullptr);
        }
        if (net->BaseXi()) net->BaseXi()->SetListeServices(nullptr);
    }
    g_listeServicesBase->Vider();
    g_listeServicesBase.reset();
}

const bool g_servicesBaseServeurInstalles = [] {
    InstallerCablageServeur(ECS_ServicesBase, &PublierServicesBase);
    InstallerCablageServeur(ECS_RetraitServicesBase, &RetirerServicesBase);
    return true;
}();

} // namespace
