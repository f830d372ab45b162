// The array forms of the school base's services: one child result per failed element; the
// rule collects every exception, the other form lets those without a result leave at once. The
// local-only proxy: its bytes, the clients it reaches, its refusal of a peer's call.

#include "data/xi/Xi.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/tests/Octets.h"
#include "services/ServiceBrivel.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/documents/ServiceRapportDImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct TTableauEssaiBrivel {
    std::vector<uint32_t> Traites;
    ComPtr<IResultat> Executer(TypeOptionOperationTableau AOption, TypeCollecteTableau ACollecte) {
        const uint32_t numeros[] = {1, 2, 3};
        return TServiceBrivel::ExecuterTableau(nullptr, true, numeros, AOption, ACollecte, [this](uint32_t ANumero) {
            if (ANumero == 2) throw EExceptionArticleInexistant(u"Article inexistant");
            Traites.push_back(ANumero);
        });
    }
};

} // namespace

TEST(ServiceBrivelTableau, EveryExceptionIsCollectedByTheRule) {
    TTableauEssaiBrivel t;
    ComPtr<IResultat> r = t.Executer(OOT_ContinuerSiErreur, CT_ToutesExceptions);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(t.Traites, (std::vector<uint32_t>{1, 3}));

    TTableauEssaiBrivel annule;
    EXPECT_THROW(annule.Executer(OOT_AnnulerSiErreur, CT_ToutesExceptions), EResultat);
    EXPECT_EQ(annule.Traites, (std::vector<uint32_t>{1}));
}

TEST(ServiceBrivelTableau, AnExceptionWithoutResultLeavesTheOtherFormAtOnce) {
    for (TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
        TTableauEssaiBrivel t;
        EXPECT_THROW(t.Executer(option, CT_ResultatsSeulement), EExceptionArticleInexistant);
        EXPECT_EQ(t.Traites, (std::vector<uint32_t>{1}));
    }
}

TEST(ServiceBrivelTableau, AnEmptyArrayAnswersAResultOnlyWhenAskedForOne) {
    for (TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur})
        EXPECT_FALSE(TServiceBrivel::ExecuterTableau(nullptr, true, {}, option, CT_ToutesExceptions, [](uint32_t) {}));
    ComPtr<IResultat> r = TServiceBrivel::ExecuterTableau(nullptr, true, {}, OOT_ContinuerSiErreurRetourSucces,
                                                          CT_ToutesExceptions, [](uint32_t) {});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 0);
}

// A local-only proxy travels as its class, its service's GUID and its asynchronous flag, without
// a descriptor; it reaches only the client types of its bit; a call from a peer is refused.
TEST(ProxyServiceLocal, TravelsAsItsServiceAloneToItsOwnClientTypes) {
    ComPtr<IProxyServiceInvocable> local(new TProxyServiceLocal(IServiceFichierExterne::IID));
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.WriteInterface(local.get(), &TFSComplet::ClassInfo);
    EXPECT_EQ(Contenu(flux), Chaine("TPROXYSERVICELOCAL") + Hex("4F 3C 46 44 C3 FE CD 44 BB 37 4C EA AB CF AC B1 00"));
    flux.SetPosition(0);
    ComPtr<IProxyServiceInvocable> lu = Supports<IProxyServiceInvocable>(formateur.ReadInterface(&TFSComplet::ClassInfo));
    ASSERT_TRUE(lu);
    EXPECT_EQ(flux.Position(), flux.Size());
    TGUID guid{};
    lu->GetGuidService(guid);
    EXPECT_EQ(guid, IServiceFichierExterne::IID);
    EXPECT_FALSE(lu->GetAsynchronePossible());
    EXPECT_FALSE(Supports<IAvecInfoServiceInvocable>(lu));

    TListeProxiesServicesInvocables liste;
    liste.AjouterProxy(local.get());
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceRapportDImport::Declaration()));
    liste.AjouterProxy(ComPtr<IProxyServiceInvocable>(new TProxyGeneriqueServiceInvocable(info.get(), false, 10)).get());
    struct Cas {
        int32_t Types;
        size_t Nombre;
        bool AvecLocal;
    } cas[] = {{2, 1, false}, {8, 1, false}, {-1, 2, true}, {int32_t(0x80000000u), 1, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Types);
        const TypeTableauProxies proxies = liste.TableauProxies(c.Types);
        ASSERT_EQ(proxies.size(), c.Nombre);
        EXPECT_EQ(std::any_of(proxies.begin(), proxies.end(), [&](const ComPtr<IProxyServiceInvocable>& p) {
                      return p.get() == local.get();
                  }),
                  c.AvecLocal);
    }

    TBytes reponse;
    try {
        local->Invoquer(3, nullptr, TBytes{}, reponse);
        ADD_FAILURE() << "a peer's call ran";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"L'invocation à distance n'est pas autorisée pour ce type de service");
    }
}
