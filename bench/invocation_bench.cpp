// A service call between two endpoints on loopback, in the process's loop as the server runs
// it: the client's proxy marshals one integer in and one out, the invocation order travels
// to the server endpoint, is read, dispatched to the implementation and answered, and the
// reply is read back into the caller's out-parameter. Beside it, in the same run, bare frame
// round trips over the same two communications, echoed by a plain message handler and waited
// for the same way: a 4-byte message, and a message carrying the bytes of the call's order
// message (the same compression work: what is left is the proxy, the order and the dispatch).

#include "bench/ApplicationBanc.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "transport/invocation/OrdreInvocationService.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "transport/tests/PointAccesEssai.h"

#include <benchmark/benchmark.h>

#include <cstring>

using namespace essaitcp;

TLX_SERVICE(IServiceBancInvocation, "{5B3D9E21-7C4A-4F08-9A61-2E8D4C0B7F13}",
    (void, Doubler, (Entree, int32_t, A), (Sortie, int32_t, B)))
TLX_SERVICE_IMPL(IServiceBancInvocation)

namespace {

constexpr uint32_t CM_ECHO_BANC = 0x50001;
constexpr uint32_t CM_ECHO_ORDRE_BANC = 0x50002;

class TServiceBanc : public TObjetInterfacable, public virtual IServiceBancInvocation {
public:
    TServiceBanc() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceBancInvocation>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Doubler(int32_t A, int32_t& B) override { B = 2 * A; }
};

// A server endpoint holding the service under interlocutor 2, a client connected to it, the
// client's proxy of the service, and an echo of bare frames on the same connection.
struct TBancInvocation {
    TBancInvocation() {
        ApplicationBanc();
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceBancInvocation::Declaration()));
        ComPtr<IProxyServiceInvocable> implementation(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
        implementation->SetService(ComPtr<IServiceBancInvocation>(new TServiceBanc).get());
        Liste.AjouterProxy(implementation.get());
        Serveur.Recenser(2, ComPtr<IInterlocuteur>(new TInterlocuteurListeEssai(2, &Liste)).get());
        Serveur.Ecouter();
        Serveur.CommunicationTcp()->DefinirOrdreReseau(CM_ECHO_BANC, u"CM_ECHO_BANC", 0, 64,
                                                      Methode<&TBancInvocation::Echo>(this));
        Client.CommunicationTcp()->DefinirOrdreReseau(CM_ECHO_BANC, u"CM_ECHO_BANC", 0, 64,
                                                     Methode<&TBancInvocation::Retour>(this));
        Serveur.CommunicationTcp()->DefinirOrdreReseau(CM_ECHO_ORDRE_BANC, u"CM_ECHO_ORDRE_BANC", 0, 4096,
                                                      Methode<&TBancInvocation::Echo>(this));
        Client.CommunicationTcp()->DefinirOrdreReseau(CM_ECHO_ORDRE_BANC, u"CM_ECHO_ORDRE_BANC", 0, 4096,
                                                     Methode<&TBancInvocation::Retour>(this));
        Connexion = Client.Contacter(Serveur.Port());
        if (Connexion == 0) throw Exception(u"pas de connexion");
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(2, &Client, GenreCommunicationTcp, Connexion, interlocuteur);
        Proxy = new TProxyGeneriqueServiceInvocable(info.get(), false, 10);
        Proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
        Service = Supports<IServiceBancInvocation>(Proxy);
        MessageOrdre = MessageOrdreAppel(interlocuteur.get());
    }
    // The payload of the order message a call of Doubler(7) sends.
    TBytes MessageOrdreAppel(IInterlocuteur* AInterlocuteur) {
        const int32_t a = 7;
        TOrdreInvocationService ordre(AInterlocuteur, TGUID{}, IServiceBancInvocation::IID, 3,
                                      TBytes(reinterpret_cast<const uint8_t*>(&a), reinterpret_cast<const uint8_t*>(&a) + 4));
        ordre.SetAvecReponse(true);
        TMemoryStream flux;
        TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&ordre, &TFSModeRequete::ClassInfo);
        TBytes message(TailleEnteteOrdreReseau);
        message[0] = 1;
        const TypeInfosEchange infos{Connexion, GE_Unique};
        const TypeChaineCourte128 nom(ordre.ClassName());
        const uint32_t n = uint32_t(flux.Size());
        std::memcpy(&message[2], &infos, sizeof infos);
        std::memcpy(&message[7], &nom, sizeof nom);
        std::memcpy(&message[273], &n, 4);
        const auto* octets = static_cast<const uint8_t*>(flux.Memory());
        message.insert(message.end(), octets, octets + n);
        return message;
    }
    bool Echo(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t AOrdreId, const void* AParametre,
              uint32_t ATaille) {
        Serveur.CommunicationTcp()->EnvoyerOrdreRecord(AInfos, AOrdreId, AParametre, ATaille);
        return true;
    }
    bool Retour(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*, uint32_t) {
        ++Retours;
        return true;
    }

    TPointAccesEssai Serveur;
    TPointAccesEssai Client;
    TListeProxiesServicesInvocables Liste;
    int32_t Connexion = 0;
    ComPtr<IProxyServiceInvocable> Proxy;
    ComPtr<IServiceBancInvocation> Service;
    TBytes MessageOrdre;
    int64_t Retours = 0;
};

TBancInvocation& Banc() {
    static TBancInvocation banc;
    return banc;
}

void AppelServiceUnEntierAllerRetour(benchmark::State& AEtat) {
    TBancInvocation& banc = Banc();
    int32_t a = 0;
    for (auto _ : AEtat) {
        int32_t b = 0;
        banc.Service->Doubler(++a, b);
        if (b != 2 * a) AEtat.SkipWithError("mauvais résultat");
    }
}
BENCHMARK(AppelServiceUnEntierAllerRetour)->UseRealTime();

void TrameNueAllerRetour(benchmark::State& AEtat) {
    TBancInvocation& banc = Banc();
    TApplicationQt& application = ApplicationBanc();
    int32_t a = 0;
    for (auto _ : AEtat) {
        const int64_t attendu = banc.Retours + 1;
        ++a;
        banc.Client.CommunicationTcp()->EnvoyerOrdreRecord({banc.Connexion, GE_Unique}, CM_ECHO_BANC, &a, sizeof a);
        while (banc.Retours != attendu) application.HandleMessage();
    }
}
BENCHMARK(TrameNueAllerRetour)->UseRealTime();

void TrameNueDeLOrdreAllerRetour(benchmark::State& AEtat) {
    TBancInvocation& banc = Banc();
    TApplicationQt& application = ApplicationBanc();
    for (auto _ : AEtat) {
        const int64_t attendu = banc.Retours + 1;
        banc.Client.CommunicationTcp()->EnvoyerOrdreRecord({banc.Connexion, GE_Unique}, CM_ECHO_ORDRE_BANC,
                                                           banc.MessageOrdre.data(), uint32_t(banc.MessageOrdre.size()));
        while (banc.Retours != attendu) application.HandleMessage();
    }
    AEtat.counters["octets"] = double(banc.MessageOrdre.size());
}
BENCHMARK(TrameNueDeLOrdreAllerRetour)->UseRealTime();

} // namespace
