// The base in service, once loaded, is offered to the clients: its list of service proxies (made
// by the server's instantiator) becomes the base's own and the default list of interlocutor 2,
// through which clients call its services; its committed commands go to the logged-in clients
// through interlocutor 1. Both are withdrawn before the base closes.

#include "data/persistence/ListeNetBases.h"
#include "host/CablageServeur.h"
#include "server/core/InterlocuteurDiffusionTCP.h"
#include "storage/NetBaseTrans.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "transport/invocation/NotificationsReseau.h"

namespace {

constexpr int32_t cInterlocuteurBaseServeur = 2;

class TInterlocuteurBaseServeur : public TInterlocuteur {
public:
    explicit TInterlocuteurBaseServeur(TListeProxiesServicesInvocables* AListe)
        : TInterlocuteur(cInterlocuteurBaseServeur, nullptr), FListe(AListe) {}
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return FListe; }

private:
    TListeProxiesServicesInvocables* FListe;
};

void PublierServicesBase() {
    auto* net = dynamic_cast<TNetBaseTrans*>(GetNetBase(0));
    ComPtr<IGestionnaireInterlocuteurs> registre = GetGestionnaireInterlocuteurs();
    if (!net || !net->BaseXi() || !registre || registre->GetInterlocuteur(cInterlocuteurBaseServeur)) return;
    auto* liste = dynamic_cast<TListeProxiesServicesInvocables*>(net->ListeServicesPropre());
    if (!liste) return;
    net->BaseXi()->SetListeServices(liste);
    net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(EnvoiATousLesLogues)).get());
    ComPtr<IInterlocuteur> interlocuteur(new TInterlocuteurBaseServeur(liste));
    interlocuteur->SetContexte(net->Contexte());
    registre->Ajouter({cInterlocuteurBaseServeur}, interlocuteur.get());
}

void RetirerServicesBase() {
    if (auto* net = dynamic_cast<TNetBaseTrans*>(GetNetBase(0))) {
        net->SetNotifiant(nullptr);
        if (net->BaseXi()) net->BaseXi()->SetListeServices(nullptr);
    }
}

const bool g_publicationBaseServeurInstallee = [] {
    InstallerCablageServeur(ECS_ServicesBase, &PublierServicesBase);
    InstallerCablageServeur(ECS_RetraitServicesBase, &RetirerServicesBase);
    return true;
}();

} // namespace
