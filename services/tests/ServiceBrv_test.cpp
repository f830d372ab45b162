// Typed getters: the service registered under the interface's GUID, never nil; an unregistered
// GUID raises "Service non recensé" with the GUID, an object without the interface the cast error.

#include "services/ServiceBrv.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <gtest/gtest.h>

namespace {

TLX_SERVICE(IServiceGetterEssai, "{2C25FF07-E67B-4C56-B771-2F43F28226A3}", (void, Rien))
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
    // A GUID that differs from the registered one only in its last digit is another service.
    TListeProxiesServicesInvocables liste;
    ComPtr<IServiceGetterEssai> trouve;
    try {
        GetServiceGetterEssai(&liste, trouve);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Service non recensé {2C25FF07-E67B-4C56-B771-2F43F28226A3}");
    }
    EXPECT_FALSE(trouve);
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
