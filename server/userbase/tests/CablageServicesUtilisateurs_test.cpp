#include "data/persistence/NetBase.h"
#include "server/core/ServiceGestionProxies.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/invocation/InvocateursMultiplesCS.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/GestionBaseUtilisateurs.h"
#include "users/tests/FichierUtilisateursEssai.h"

#include <gtest/gtest.h>

using namespace essai_fichier_utilisateurs;

namespace {

// The server's user base started with a registry that holds interlocutor 8.
struct TCablageUtilisateursEssai {
    TCablageUtilisateursEssai() {
        Registre->Ajouter({8}, Interlocuteur.get());
        TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
        Gestion = DemarrerBaseUtilisateursServeur(&Invocateurs, FromUtf8(Dossier.Racine));
    }
    ~TCablageUtilisateursEssai() {
        if (Gestion) Gestion->LibererBase();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
        TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    }
    TNetBaseUtilisateurs* Net() const { return Gestion->GetNetBase(); }
    TProxiesServicesLocauxUTI* Liste() const {
        return dynamic_cast<TProxiesServicesLocauxUTI*>(Net()->ObjetAttache(&TProxiesServicesLocauxUTI::ClassInfo));
    }
    IInterface* ContexteInterlocuteur() const {
        ComPtr<IInterface> contexte;
        Interlocuteur->GetContexte(contexte);
        return contexte.get();
    }

    TDossierUtilisateursEssai Dossier;
    TGestionnaireInvocateursMultiples Invocateurs;
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    ComPtr<TInterlocuteur> Interlocuteur{new TInterlocuteur(8, nullptr)};
    ComPtr<IGestionBaseUtilisateurs> Gestion;
};

} // namespace

// Built, the server's user base has its services, the proxy-management service on its multicast
// manager (emptied) and a notification invoker for client types 16.
TEST(CablageServicesUtilisateurs, TheBuiltBaseCarriesItsServicesAndItsNotificationInvoker) {
    TCablageUtilisateursEssai essai;
    TProxiesServicesLocauxUTI* liste = essai.Liste();
    ASSERT_TRUE(liste);
    EXPECT_EQ(essai.Gestion->GetBaseXi()->ListeServices(), static_cast<IListeServicesInvocables*>(liste));
    EXPECT_TRUE(liste->ProxyRecense(IServiceGestionProxies::IID));
    EXPECT_TRUE(liste->ProxyRecense(IServiceUtilisateur::IID));
    ASSERT_TRUE(liste->InvocateurNotifications());
    EXPECT_EQ(liste->InvocateurNotifications()->GetTypesDeClient(), 16);
    auto* cs = dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(essai.Gestion->GetBaseXi()->GestionnaireInvocateursMultiplesCS());
    ASSERT_TRUE(cs);
    EXPECT_TRUE(cs->TableauProxies(-1).empty());

    // Its proxies for the user base's clients: the user-base services, not the management one.
    TypeTableauProxies proxies, notifications;
    ComPtr<IGestionDonneesAnnexes> annexes;
    ComPtr<IInterface> service;
    liste->GetService(IServiceGestionProxies::IID, service);
    Supports<IServiceGestionProxies>(service)->RecupererProxies(16, proxies, annexes, notifications);
    EXPECT_EQ(proxies.size(), 7u);
    EXPECT_EQ(annexes.get(), liste->GestionDonneesAnnexes());
}

// Open, the list is on interlocutor 8 with the stored base's context; closed, it is not.
TEST(CablageServicesUtilisateurs, TheOpenBaseIsPublishedOnInterlocutorEight) {
    TCablageUtilisateursEssai essai;
    TProxiesServicesLocauxUTI* liste = essai.Liste();
    ASSERT_TRUE(liste);
    const TGUID identifiant = liste->IdentifiantReseau();
    EXPECT_EQ(essai.Interlocuteur->GetListeProxies(identifiant), liste);
    EXPECT_EQ(essai.ContexteInterlocuteur(), static_cast<IInterface*>(essai.Net()->Contexte()));

    essai.Gestion->LibererBase();
    essai.Gestion = nullptr;
    EXPECT_THROW(essai.Interlocuteur->GetListeProxies(identifiant), EExceptionSerialisable);
    EXPECT_FALSE(essai.ContexteInterlocuteur());
}

// Without interlocutor 8 the base opens all the same, unpublished.
TEST(CablageServicesUtilisateurs, WithoutInterlocutorTheBaseStillOpens) {
    TDossierUtilisateursEssai dossier;
    TGestionnaireInvocateursMultiples invocateurs;
    ComPtr<IGestionBaseUtilisateurs> gestion = DemarrerBaseUtilisateursServeur(&invocateurs, FromUtf8(dossier.Racine));
    TNetBaseUtilisateurs* net = gestion->GetNetBase();
    auto* liste = dynamic_cast<TProxiesServicesLocauxUTI*>(net->ObjetAttache(&TProxiesServicesLocauxUTI::ClassInfo));
    ASSERT_TRUE(liste);
    EXPECT_FALSE(liste->InterlocuteurPublie());
    gestion->LibererBase();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}
