#pragma once
// The administration windows' tests over a real server in the test's process, on a free
// loopback port: the server core's fixture (its user base, clients logging in over real
// sockets) with the server-information service beside the test service, reached by an
// administration client as a remote console reaches it; administrative commands pass through
// a registered authentication that counts its questions.

#include "server/application/ServicesInfosServeur.h"
#include "server/core/tests/ServeurEssai.h"
#include "ui/administration/VerrouillageAdmin.h"

namespace essai_administration {

class TAuthentificationEssai : public TObjetInterfacable, public virtual IAdministrationAuthentification {
public:
    TAuthentificationEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IAdministrationAuthentification>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    bool Authentifier() override {
        ++Questions;
        return Accepter;
    }
    bool MotDePasseSPRConforme() override { return true; }
    bool Accepter = true;
    int Questions = 0;
};

// A proxy of a declared service through the client's interlocutor 1.
template <class I>
ComPtr<I> ServiceDuClient(essai_serveur::TClientServeurEssai& AClient, ComPtr<IProxyServiceInvocable>& AProxy) {
    ComPtr<IInterlocuteur> interlocuteur;
    CreerInterlocuteurClientUnique(essai_serveur::InterlocuteurServiceEssai, &AClient.Point, GenreCommunicationTcp,
                                   AClient.Connexion, interlocuteur);
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(I::Declaration()));
    AProxy = new TProxyGeneriqueServiceInvocable(info.get(), false, -1);
    AProxy->SetInvocateur(
        ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
    return Supports<I>(AProxy);
}

class ServeurAdministration : public essai_serveur::ServeurEssai {
protected:
    void SetUp() override {
        essai_serveur::ServeurEssai::SetUp();
        TServiceInvocable::Creer<TServiceInfosServeur>(&Liste, static_cast<IServeur*>(Serveur.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                           static_cast<IAdministrationAuthentification*>(&Auth));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
        Clients.clear();
        Liste.Vider(); // its services hold the server, which goes first
        essai_serveur::ServeurEssai::TearDown();
    }
    TAuthentificationEssai Auth;
};

} // namespace essai_administration
