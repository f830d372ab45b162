// The server's user base gets its services once built: the list of local service proxies,
// owned by the stored base, with the stored base's notification invoker. While its file is open
// the list is published on the user base's interlocutor (8 in the registry), whose calls are
// read with the stored base's context; it is then the base's own list, whose identifier the
// user base's published-base service answers.

#include "server/userbase/ServicesUtilisateurs.h"
#include "transport/invocation/Interlocuteurs.h"
#include "users/InstanciateurBaseUtilisateurs.h"

namespace {

inline constexpr int32_t InterlocuteurCablageBaseUtilisateurs = 8;

void AttacherServicesUtilisateurs(TNetBaseUtilisateurs* ANetBase) {
    if (!ANetBase || !ANetBase->BaseUtilisateurs()) return;
    auto liste = std::make_unique<TProxiesServicesLocauxUTI>(ANetBase->BaseUtilisateurs());
    liste->CreerInvocateurNotifications(ANetBase);
    ANetBase->AttacherObjet(std::move(liste));
}

void PublierServicesUtilisateurs(TNetBaseUtilisateurs* ANetBase, bool APublier) {
    auto* liste = dynamic_cast<TProxiesServicesLocauxUTI*>(ANetBase->ObjetAttache(&TProxiesServicesLocauxUTI::ClassInfo));
    if (!liste) return;
    if (!APublier) {
        liste->Publier(nullptr, nullptr);
        if (ANetBase->ListeServicesPropre() == static_cast<IListeServicesInvocables*>(liste))
            ANetBase->SetListeServicesPropre(nullptr);
        return;
    }
    ComPtr<IGestionnaireInterlocuteurs> registre = GetGestionnaireInterlocuteurs();
    ComPtr<IInterlocuteur> interlocuteur =
        registre ? registre->GetInterlocuteur(InterlocuteurCablageBaseUtilisateurs) : nullptr;
    liste->Publier(interlocuteur.get(), ANetBase->Contexte());
    // The base's own list while its file is open: a client asks the published-base service of
    // interlocutor 8 for its identifier.
    ANetBase->SetListeServicesPropre(liste);
}

struct TInstallationServicesUtilisateurs {
    TInstallationServicesUtilisateurs() {
        TInstanciateurBaseUTIServeur::AttacherServices = &AttacherServicesUtilisateurs;
        TInstanciateurBaseUTIServeur::PublierServices = &PublierServicesUtilisateurs;
    }
} g_installationServicesUtilisateurs;

} // namespace
