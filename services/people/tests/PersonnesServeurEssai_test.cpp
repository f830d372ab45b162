// The bodies of the people services' server fixture (PersonnesServeurEssai.h): compiled once into
// the test program rather than in every file that uses the fixture.

#include "services/people/tests/PersonnesServeurEssai.h"

#include "transport/invocation/NotificationsReseau.h"

#include <filesystem>
#include <string>

namespace essai_serveur {

void ServeurPersonnesEssai::SetUp() {
    ServeurEssai::SetUp();
    B.Couple.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(EnvoiATousLesLogues)).get());
    ComPtr<IInterlocuteur> base(new TInterlocuteurServeurEssai(kInterlocuteurBasePersonnes, B.Liste.get()));
    base->SetContexte(B.Couple.Net->Contexte());
    Serveur->GestionnaireInterlocuteurs->Ajouter({kInterlocuteurBasePersonnes}, base.get());
    Registre->Ajouter({1}, ComPtr<IInterlocuteur>(
                               new TInterlocuteurDiffusionTCP(1, static_cast<ICommuniquantReseau*>(Serveur.get())))
                               .get());
    TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
}

void ServeurPersonnesEssai::TearDown() {
    TIdentificationPersonnes::Retirer(*Serveur);
    TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    Registre->Vider();
    Proxies.clear();
    ServeurEssai::TearDown();
}

size_t ServeurPersonnesEssai::Notifications(const TClientServeurEssai& AClient) {
    return AClient.Point.Nombre(TNotificationsReseau::ClassInfo.Name);
}

ComPtr<IProxyServiceInvocable> ServeurPersonnesEssai::ProxySurInfo(IInterlocuteur* AInterlocuteur,
                                                                   IInfoServiceInvocable* AInfo) {
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(AInfo, false, -1));
    proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(AInterlocuteur, TGUID{})).get());
    Proxies.push_back(proxy);
    return proxy;
}

ComPtr<IProxyServiceInvocable> ServeurPersonnesEssai::ProxyDistant(TClientServeurEssai& AClient,
                                                                   const TDeclarationService& ADeclaration) {
    ComPtr<IInterlocuteur> interlocuteur;
    CreerInterlocuteurClientUnique(kInterlocuteurBasePersonnes, &AClient.Point, GenreCommunicationTcp,
                                   AClient.Connexion, interlocuteur);
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(ADeclaration));
    return ProxySurInfo(interlocuteur.get(), info.get());
}

ComPtr<IProxyServiceInvocable> ServeurPersonnesEssai::ProxyDistantAvecDescripteur(TClientServeurEssai& AClient,
                                                                                  const TGUID& AIID) {
    ComPtr<IInterlocuteur> interlocuteur;
    CreerInterlocuteurClientUnique(kInterlocuteurBasePersonnes, &AClient.Point, GenreCommunicationTcp,
                                   AClient.Connexion, interlocuteur);
    interlocuteur->SetContexte(B.Couple.Net->Contexte());
    ComPtr<IInfoServiceInvocable> info;
    Supports<IAvecInfoServiceInvocable>(B.Liste->GetProxy(AIID))->GetInfoServiceInvocable(info);
    return ProxySurInfo(interlocuteur.get(), info.get());
}

std::unique_ptr<TCoupleBrvEssai> ServeurPersonnesEssai::Relue() {
    const std::string copie = B.Dossier.Chemin + "/copie" + std::to_string(++FCopies) + ".tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    auto relue = std::make_unique<TCoupleBrvEssai>();
    relue->Lire(FromUtf8(copie));
    return relue;
}

} // namespace essai_serveur
