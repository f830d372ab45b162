#include "server/core/ServiceGestionProxies.h"
#include "server/core/tests/ServeurEssai.h"
#include "transport/base/GestionDonneesAnnexesBaseXi.h"
#include "transport/invocation/InvocateursMultiplesCS.h"
#include "transport/invocation/tests/ServiceEssai.h"

#include <gtest/gtest.h>

using essai_serveur::TServiceEssaiServeur;

namespace {

TGUID GuidProxyGestionProxies(IProxyServiceInvocable* AProxy) {
    TGUID guid{};
    AProxy->GetGuidService(guid);
    return guid;
}

std::vector<TGUID> GuidsGestionProxies(const TypeTableauProxies& AProxies) {
    std::vector<TGUID> guids;
    for (const auto& proxy : AProxies) guids.push_back(GuidProxyGestionProxies(proxy.get()));
    return guids;
}

ComPtr<IServiceGestionProxies> ServiceGestionProxiesDe(TListeProxiesServicesInvocables& AListe) {
    ComPtr<IInterface> service;
    AListe.GetService(IServiceGestionProxies::IID, service);
    return Supports<IServiceGestionProxies>(service);
}

} // namespace

// A published list carries the service through which it is fetched, for the client types of
// its mask only; what a client type gets is what the list holds for it.
TEST(ServiceGestionProxies, APublishedListAnswersItsProxiesByClientType) {
    TListeProxiesServicesApplicatifServeur liste;
    ComPtr<IServiceGestionProxies> gestion = ServiceGestionProxiesDe(liste);
    ASSERT_TRUE(gestion);
    ASSERT_EQ(liste.GetProxy(IServiceGestionProxies::IID)->GetTypesDeClient(), int32_t(0x80000000u));
    TServiceInvocable::Creer<TServiceEssaiServeur>(&liste); // every client type
    ComPtr<TGestionDonneesAnnexesBaseXi> annexes(new TGestionDonneesAnnexesBaseXi(nullptr));
    liste.SetGestionDonneesAnnexes(annexes.get());

    const struct {
        uint32_t Type;
        std::vector<TGUID> Attendus;
    } cas[] = {
        {2, {IServiceEssaiServeur::IID}},
        {0x80000000u, {IServiceGestionProxies::IID, IServiceEssaiServeur::IID}},
        {0, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Type);
        TypeTableauProxies proxies, notifications{liste.GetProxy(IServiceGestionProxies::IID)};
        ComPtr<IGestionDonneesAnnexes> annexesLues;
        gestion->RecupererProxies(c.Type, proxies, annexesLues, notifications);
        std::vector<TGUID> guids = GuidsGestionProxies(proxies);
        std::sort(guids.begin(), guids.end());
        std::vector<TGUID> attendus = c.Attendus;
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(guids, attendus);
        EXPECT_EQ(annexesLues.get(), static_cast<IGestionDonneesAnnexes*>(annexes.get()));
        EXPECT_TRUE(notifications.empty()); // no multicast manager
    }
}

TEST(ServiceGestionProxies, TheMulticastManagersProxiesComeAsNotifications) {
    TListeProxiesServicesInvocables liste;
    TGestionnaireInvocateursMultiplesCS gestionnaire;
    TServiceInvocable::Creer<TServiceGestionProxies>(&liste, &gestionnaire);
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiServeur::Declaration()));
    gestionnaire.ListeProxies().AjouterProxy(TServiceInvocable::CreerProxy(info.get(), true, 4).get());

    TypeTableauProxies proxies, notifications;
    ComPtr<IGestionDonneesAnnexes> annexes;
    ServiceGestionProxiesDe(liste)->RecupererProxies(4, proxies, annexes, notifications);
    EXPECT_TRUE(proxies.empty());
    EXPECT_FALSE(annexes);
    EXPECT_EQ(GuidsGestionProxies(notifications), std::vector<TGUID>{IServiceEssaiServeur::IID});
    ServiceGestionProxiesDe(liste)->RecupererProxies(2, proxies, annexes, notifications);
    EXPECT_TRUE(notifications.empty());
}

// A client fetches the list through a proxy: each proxy arrives with its service's descriptor,
// ready to be given a transport.
TEST(ServiceGestionProxies, AClientReceivesTheProxiesWithTheirDescriptors) {
    TInterlocuteurBoucleEssai serveur{2, nullptr};
    TInterlocuteurBoucleEssai client{3, &serveur};
    TListeProxiesServicesApplicatifServeur liste;
    serveur.ListeParDefaut = &liste;
    TServiceInvocable::Creer<TServiceEssaiServeur>(&liste);

    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceGestionProxies::Declaration()));
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
    proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(&client, TGUID{})).get());
    ComPtr<IServiceGestionProxies> distant = Supports<IServiceGestionProxies>(proxy);
    ASSERT_TRUE(distant);

    TypeTableauProxies proxies, notifications;
    ComPtr<IGestionDonneesAnnexes> annexes;
    distant->RecupererProxies(0x80000001u, proxies, annexes, notifications);
    ASSERT_EQ(proxies.size(), 2u);
    EXPECT_FALSE(annexes);
    EXPECT_TRUE(notifications.empty());
    for (const auto& recu : proxies) {
        const TGUID guid = GuidProxyGestionProxies(recu.get());
        ASSERT_NE(recu.get(), liste.GetProxy(guid).get()); // a copy read from the reply
        ComPtr<IAvecInfoServiceInvocable> avecInfo = Supports<IAvecInfoServiceInvocable>(recu);
        ASSERT_TRUE(avecInfo);
        ComPtr<IInfoServiceInvocable> descripteur;
        avecInfo->GetInfoServiceInvocable(descripteur);
        EXPECT_EQ(descripteur->NombreMethodes(), guid == IServiceGestionProxies::IID ? 4 : 6);
        ComPtr<IInterface> implementation;
        recu->GetService(implementation);
        EXPECT_FALSE(implementation); // the server's implementation stays on the server
    }
}
