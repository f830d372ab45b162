// A service derived from another keeps its parent's operations at their indices and adds its own
// after them: in its descriptor, in what its stub sends and in what the server runs.

#include "transport/invocation/InfoServiceInvocable.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "transport/invocation/tests/ServiceEssai.h"
#include "transport/orders/tests/OctetsOrdres.h"

#include <gtest/gtest.h>

namespace {

TLX_SERVICE(IServiceParentEssai, "{0B3C8E8A-5B7D-4E43-9B1E-6D0C4A5F2E11}",
    (void, Nommer, (Const, String, ANom)),
    (int32_t, Compter, (Entree, int32_t, ADepart)))
TLX_SERVICE_DERIVE(IServiceEnfantEssai, IServiceParentEssai, "{0B3C8E8A-5B7D-4E43-9B1E-6D0C4A5F2E12}",
    (void, Doubler, (Var, int32_t, AValeur)))

} // namespace

TLX_SERVICE_IMPL(IServiceParentEssai)
TLX_SERVICE_IMPL(IServiceEnfantEssai)
TLX_SERVICE_NIVEAUX(IServiceEnfantEssai, NAC_Modification, (Compter, NAC_Consultation))

namespace {

class TServiceEnfantEssai : public TObjetInterfacable, public virtual IServiceEnfantEssai {
public:
    TServiceEnfantEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceEnfantEssai>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Nommer(const String& ANom) override { Nom = ANom; }
    int32_t Compter(int32_t ADepart) override { return ADepart + 1; }
    void Doubler(int32_t& AValeur) override { AValeur *= 2; }
    String Nom;
};

} // namespace

TEST(ServiceDerive, TheParentsOperationsComeFirstAtTheirIndices) {
    static_assert(IServiceParentEssai::kNumero_Nommer == 3 && IServiceParentEssai::kNumero_Compter == 4);
    static_assert(IServiceEnfantEssai::kNumero_Doubler == 5 && IServiceEnfantEssai::kNombreOperations_ == 3);
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEnfantEssai::Declaration()));
    ASSERT_EQ(info->NombreMethodes(), 6);
    EXPECT_EQ(info->GetInfoMethodeDIndice(3)->FNom, u"Nommer");
    EXPECT_EQ(info->GetInfoMethodeDIndice(4)->FNom, u"Compter");
    EXPECT_EQ(info->GetInfoMethodeDIndice(5)->FNom, u"Doubler");
    EXPECT_EQ(info->GetInfoMethodeDIndice(5)->GetNombreParametres(), 1);
    // The levels name the parent's operation at its own index.
    EXPECT_EQ(NiveauAccesService(IServiceEnfantEssai::IID, 4), NAC_Consultation);
    // Every other number, before it, after it or none, at the service's own level.
    for (const int32_t numero : {3, 5, 99, -1})
        EXPECT_EQ(NiveauAccesService(IServiceEnfantEssai::IID, numero), NAC_Modification) << numero;
    // The parent alone keeps its own two.
    EXPECT_EQ(ComPtr<IInfoServiceInvocable>(new TInfoServiceInvocableAuto(IServiceParentEssai::Declaration()))
                  ->NombreMethodes(),
              5);
}

TEST(ServiceDerive, CallsOfBothLevelsTravelAndRunOnTheImplementation) {
    TListeProxiesServicesInvocables liste;
    TInterlocuteurBoucleEssai serveur{2, nullptr};
    serveur.ListeParDefaut = &liste;
    TInterlocuteurBoucleEssai client{3, &serveur};
    ComPtr<TServiceEnfantEssai> service(new TServiceEnfantEssai);
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEnfantEssai::Declaration()));
    ComPtr<IProxyServiceInvocable> recense(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    recense->SetService(service.get());
    liste.AjouterProxy(recense.get());

    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(&client, TGUID{})).get());
    ComPtr<IServiceEnfantEssai> distant = Supports<IServiceEnfantEssai>(proxy);
    ASSERT_TRUE(distant);

    const TBytes guid = Hex("8A 8E 3C 0B 7D 5B 43 4E 9B 1E 6D 0C 4A 5F 2E 12");
    distant->Nommer(u"ab");
    EXPECT_EQ(service->Nom, u"ab");
    EXPECT_EQ(client.Requete, Chaine("TORDREINVOCATIONSERVICE") + Hex("01") + TBytes(16, 0) + guid +
                                  Hex("03 00 00 00") + Hex("06 00 00 00") + Chaine("ab") + Hex("00 00 00 00"));
    EXPECT_EQ(distant->Compter(41), 42);
    int32_t valeur = 21;
    distant->Doubler(valeur);
    EXPECT_EQ(valeur, 42);
    EXPECT_EQ(client.Requete, Chaine("TORDREINVOCATIONSERVICE") + Hex("01") + TBytes(16, 0) + guid +
                                  Hex("05 00 00 00") + Hex("04 00 00 00") + Hex("15 00 00 00") + Hex("00 00 00 00"));
    EXPECT_EQ(client.Reponse, Chaine("TORDREINVOCATIONSERVICE") + ParametreComplet("ResultatTraiter", Chaine("NIL")) +
                                  Hex("04 00 00 00") + Hex("2A 00 00 00"));
}
