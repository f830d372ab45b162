// The bodies of the services' server fixture (ServeurServicesEssai.h): compiled once into the test
// program rather than in every file that uses the fixture.

#include "services/tests/ServeurServicesEssai.h"
#include "storage/tests/TailleJournalEssai.h"

#include "transport/invocation/NotificationsReseau.h"

#include <filesystem>
#include <string>

namespace essai_services {

void TServeurServicesEssai::SetUp() {
    ServeurEssai::SetUp();
    TBasePersonnesEssai& b = FBaseServie;
    b.Couple.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(EnvoiATousLesLogues)).get());
    ComPtr<IInterlocuteur> base(new TInterlocuteurServeurEssai(kInterlocuteurServices, b.Liste.get()));
    base->SetContexte(b.Couple.Net->Contexte());
    Serveur->GestionnaireInterlocuteurs->Ajouter({kInterlocuteurServices}, base.get());
    Registre->Ajouter({1}, ComPtr<IInterlocuteur>(
                               new TInterlocuteurDiffusionTCP(1, static_cast<ICommuniquantReseau*>(Serveur.get())))
                               .get());
    TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
    // As the server's launch does: the services ask it which profile a connection logged in under.
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(Serveur.get()));
}

void TServeurServicesEssai::TearDown() {
    if (FIdentificationPersonnes) {
        TIdentificationPersonnes::Retirer(*Serveur);
        FIdentificationPersonnes.reset();
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    Registre->Vider();
    Proxies.clear();
    ServeurEssai::TearDown();
}

void TServeurServicesEssai::IdentifierLesPersonnes() {
    TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
    const uint32_t compte =
        essai_utilisateurs::AjouterUtilisateur(utilisateurs, u"PERSONNES", u"Personnes", false, u"");
    essai_utilisateurs::Affecter(utilisateurs, compte, GroupeModification, Profil);
    Serveur->NumeroComptePersonnes = compte;
    FIdentificationPersonnes = std::make_unique<TIdentificationPersonnes>();
    FIdentificationPersonnes->DefinirBase(FBaseServie.Base());
    FIdentificationPersonnes->Installer(*Serveur);
}

size_t TServeurServicesEssai::Notifications(const TClientServeurEssai& AClient) {
    return AClient.Point.Nombre(TNotificationsReseau::ClassInfo.Name);
}

ComPtr<IInterlocuteur> TServeurServicesEssai::Interlocuteur(TClientServeurEssai& AClient) const {
    ComPtr<IInterlocuteur> interlocuteur;
    CreerInterlocuteurClientUnique(kInterlocuteurServices, &AClient.Point, GenreCommunicationTcp, AClient.Connexion,
                                   interlocuteur);
    interlocuteur->SetContexte(FBaseServie.Couple.Net->Contexte());
    return interlocuteur;
}

ComPtr<IProxyServiceInvocable> TServeurServicesEssai::ProxySurInfo(IInterlocuteur* AInterlocuteur,
                                                                   IInfoServiceInvocable* AInfo) {
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(AInfo, false, -1));
    proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(AInterlocuteur, TGUID{})).get());
    Proxies.push_back(proxy);
    return proxy;
}

ComPtr<IProxyServiceInvocable> TServeurServicesEssai::ProxyDistant(TClientServeurEssai& AClient,
                                                                   const TDeclarationService& ADeclaration) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(ADeclaration));
    return ProxySurInfo(Interlocuteur(AClient).get(), info.get());
}

ComPtr<IProxyServiceInvocable> TServeurServicesEssai::ProxyDistantAvecDescripteur(TClientServeurEssai& AClient,
                                                                                  const TGUID& AIID) {
    ComPtr<IInfoServiceInvocable> info;
    Supports<IAvecInfoServiceInvocable>(FBaseServie.Liste->GetProxy(AIID))->GetInfoServiceInvocable(info);
    return ProxySurInfo(Interlocuteur(AClient).get(), info.get());
}

void TServeurServicesEssai::AppelerEnProcessusADistance(TClientServeurEssai& AClient, const TGUID& AService) {
    ComPtr<IInvocateurService> invocateur(new TInvocateurServiceInterlocuteur(Interlocuteur(AClient).get(), TGUID{}));
    TBytes reponse;
    invocateur->Invoquer(AService, 3, TBytes{}, 0, false, reponse);
}

uintmax_t TServeurServicesEssai::TailleBase() const {
    return TailleJournal(FBaseServie.Dossier.Chemin + "/ecole.tlx");
}

std::unique_ptr<TCoupleBrvEssai> TServeurServicesEssai::Relue(const char* ANom) {
    const std::string copie = FBaseServie.Dossier.Chemin + "/" + ANom;
    std::filesystem::copy_file(FBaseServie.Dossier.Chemin + "/ecole.tlx", copie);
    auto relue = std::make_unique<TCoupleBrvEssai>();
    relue->Lire(FromUtf8(copie));
    return relue;
}

} // namespace essai_services
