// What the server application creates of the application state while it initialises
// (host/CablageServeur.h): the application-state controller, in message mode, over the
// application settings.

#include "foundation/objects/DictionnaireExtensions.h"
#include "host/CablageServeur.h"
#include "server/etat/ControleurEtatApplication.h"

namespace {

void CreerControleurEtatApplication() {
    if (TSingletonDictionnaireExtensions::GetExtension(IControleurEtatApplication::IID)) return;
    ComPtr<TControleurEtatApplication> controleur(new TControleurEtatApplication(false));
    controleur->InitialiserPersistance(GetPersistanceParametresApplicatif().get());
    TSingletonDictionnaireExtensions::AjouterExtension(IControleurEtatApplication::IID,
                                                       static_cast<IControleurEtatApplication*>(controleur.get()));
}

void RetirerControleurEtatApplication() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IControleurEtatApplication::IID);
}

const bool g_installeCablageEtat = [] {
    InstallerCablageServeur(ECS_ControleurEtatApplication, &CreerControleurEtatApplication);
    InstallerCablageServeur(ECS_RetraitControleurEtatApplication, &RetirerControleurEtatApplication);
    return true;
}();

} // namespace
