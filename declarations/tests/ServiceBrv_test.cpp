// Typed getters: the service registered under the interface's GUID, never nil; an unregistered
// GUID raises "Service non recensé" with the GUID, an object without the interface the cast error.

#include "declarations/ServiceBrv.h"
#include "declarations/references/ServicesReferences.h"
#include "tables/common/ServicesBase.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <gtest/gtest.h>

namespace {

TLX_SERVICE(IServiceGetterEssai, "{5E0A3C71-2B4D-4F86-9A1C-7D3E5B2F8C40}", (void, Rien))
TLX_GETTER_SERVICE(GetterEssai)

class TServiceGetterEssai : public TObjetInterfacable, public virtual IServiceGetterEssai {
public:
    TServiceGetterEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceGetterEssai>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Rien() override {}
};

void Recenser(TListeProxiesServicesInvocables& AListe, const TDeclarationService& ADeclaration, IInterface* AService) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(ADeclaration));
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    proxy->SetService(AService);
    AListe.AjouterProxy(proxy.get());
}

} // namespace

TLX_SERVICE_IMPL(IServiceGetterEssai)

TEST(GetterService, AnswersTheRegisteredImplementation) {
    TListeProxiesServicesInvocables liste;
    ComPtr<TServiceGetterEssai> service(new TServiceGetterEssai);
    Recenser(liste, IServiceGetterEssai::Declaration(), static_cast<IServiceGetterEssai*>(service.get()));
    ComPtr<IServiceGetterEssai> trouve;
    GetServiceGetterEssai(&liste, trouve);
    EXPECT_EQ(trouve.get(), static_cast<IServiceGetterEssai*>(service.get()));
}

TEST(GetterService, AProxyWithoutImplementationAnswersItsStub) {
    TListeProxiesServicesInvocables liste;
    Recenser(liste, IServiceGetterEssai::Declaration(), nullptr);
    ComPtr<IServiceGetterEssai> trouve;
    GetServiceGetterEssai(&liste, trouve);
    EXPECT_TRUE(trouve);
}

TEST(GetterService, AnUnregisteredGuidRaisesWithItsText) {
    // The establishments' GUID differs from the zones' only in its last digit: another service.
    TListeProxiesServicesInvocables liste;
    Recenser(liste, IServiceEtablissement::Declaration(), nullptr);
    ComPtr<IServiceZone> trouve;
    try {
        GetServiceZone(&liste, trouve);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Service non recensé {2C25FF07-E67B-4C56-B771-2F43F28226A3}");
    }
    EXPECT_FALSE(trouve);
    ComPtr<IServiceEtablissement> etablissements;
    GetServiceDeListe(&liste, etablissements);
    EXPECT_TRUE(etablissements);
}

TEST(GetterService, AnObjectWithoutTheInterfaceRaisesTheCastError) {
    TListeProxiesServicesInvocables liste;
    ComPtr<TObjetInterfacable> autre(new TObjetInterfacable(true));
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceGetterEssai::Declaration()));
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    proxy->SetService(autre.get());
    liste.AjouterProxy(proxy.get());
    ComPtr<IServiceGetterEssai> trouve;
    EXPECT_THROW(GetServiceGetterEssai(&liste, trouve), EInvalidCast);
}
