// At launch the server keeps the messaging profiles: the manager over the application
// parameters, registered in the service locator, and its service in the list of interlocutor 8;
// at stop the manager leaves the locator (the list, and the service with it, go with the
// interlocutor).

#include "foundation/objects/DictionnaireExtensions.h"
#include "host/ModeCommit.h"
#include "messaging/GestionProfilsMessagerie.h"
#include "server/miseenservice/LancementServeur.h"

namespace {

void CreerProfilsMessagerie(TListeProxiesServicesInvocables* AListe) {
    ComPtr<IPersistanceParametresApplicatif> persistance = GetPersistanceParametresApplicatif();
    if (!AListe || !persistance) return;
    ComPtr<IGestionProfilsMessagerie> gestion(new TGestionProfilsMessagerie(persistance.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionProfilsMessagerie::IID, gestion.get());
    TServiceInvocable::Creer<TServiceProfilsMessagerie>(AListe, gestion.get());
}

void RetirerProfilsMessagerie() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionProfilsMessagerie::IID);
}

const bool g_cablageMessagerieInstalle = [] {
    InstallerServicesInterlocuteurBaseUtilisateurs(&CreerProfilsMessagerie, &RetirerProfilsMessagerie);
    return true;
}();

} // namespace
