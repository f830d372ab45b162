// What the server does for connections at scale, without the network (sockets made here, in
// the main thread as the loop delivers their events):
//   - queueing answers for a connection that does not read: N bytes of 64-byte frames behind a
//     socket that takes nothing;
//   - receiving an N-byte frame one byte per read;
//   - opening, then closing at once, 10,000 connections of the data server with its
//     exclusive mode installed.
// The first two report the cost per byte (linear: the same at 1 KiB and at 64 KiB); the last
// reports opening and closing side by side.

#include "bench/ApplicationBanc.h"
#include "server/core/ModeExclusif.h"
#include "server/core/VqServeur.h"
#include "transport/CommunicationTcpServeur.h"
#include "transport/SocketTcp.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// A socket of the server that takes nothing it is sent and hands over its input a byte at a
// time.
class TSocketBanc : public TSocketTcp {
public:
    explicit TSocketBanc(uint32_t AAdresse = 0x0100007F) {
        FAdresse.sin_family = AF_INET;
        FAdresse.sin_addr.s_addr = AAdresse;
    }
    bool Connecte() const override { return true; }
    sockaddr_in AdresseDistante() const override { return FAdresse; }
    int64_t OctetsEnAttenteEmission() const override { return 0; }
    void Fermer() override {}
    void FermerApresEnvoi() override {}
    void Connecter(const String&, uint16_t) override {}
    int64_t OctetsEnAttente() override { return FEntree.size() > FLus ? 1 : 0; }
    int64_t Recevoir(void* ATampon, int64_t ATaille) override {
        if (ATaille < 1 || FLus >= FEntree.size()) return 0;
        *static_cast<uint8_t*>(ATampon) = FEntree[FLus++];
        return 1;
    }
    int64_t Envoyer(const void*, int64_t) override { return 0; }

    TBytes FEntree;
    size_t FLus = 0;

private:
    sockaddr_in FAdresse{};
};

// The TCP server, active without listening, with one connection per socket given.
class TServeurBanc : public TCommunicationTcpServeur {
public:
    TServeurBanc() : TCommunicationTcpServeur(nullptr) {
        FActif = true;
        SetTableClientConnecte(std::make_unique<TXiClientConnecte>());
        TypeLimitesConnexions limites;
        limites.TailleMaxEmissionAvantLogin = 0; // the queue itself is measured, not the hold
        SetLimites(limites);
        TailleMaxEmissionEnAttente = int64_t(1) << 40;
        DefinirOrdreReseau(0x50001, u"CM_BANC", 0, 100000, Methode<&TServeurBanc::Rien>(this));
    }
    ~TServeurBanc() override { FActif = false; }
    bool Rien(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*, uint32_t) {
        ++Recues;
        return true;
    }
    int64_t Recues = 0;
};

TBytes TrameBanc(size_t ACorps) {
    // A payload that does not compress, so that the frame's body has about the size asked.
    TBytes paquet(15 + ACorps);
    std::mt19937 alea(1);
    for (auto& o : paquet) o = uint8_t(alea());
    paquet[0] = 1;
    paquet[1] = 0;
    const uint32_t id = 0x50001, longueur = uint32_t(ACorps);
    std::memcpy(&paquet[2], &id, 4);
    std::memset(&paquet[6], 0, 5);
    std::memcpy(&paquet[11], &longueur, 4);
    TBytes z;
    CompresserZlib(paquet.data(), paquet.size(), z);
    TBytes trame(6 + z.size());
    trame[0] = trame[1] = 1;
    const int32_t taille = int32_t(z.size());
    std::memcpy(&trame[2], &taille, 4);
    std::memcpy(&trame[6], z.data(), z.size());
    return trame;
}

// range(0) bytes queued for a connection that reads nothing, in frames of 64 bytes.
void FileConnexionNonLue(benchmark::State& AEtat) {
    ApplicationBanc();
    const TBytes trame(64, 0x5A);
    const size_t trames = size_t(AEtat.range(0)) / trame.size();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto serveur = std::make_unique<TServeurBanc>();
        TSocketBanc socket;
        serveur->ConnexionSocket(&socket);
        AEtat.ResumeTiming();
        for (size_t i = 0; i < trames; ++i) serveur->EnvoyerTrameSurSocket(&socket, trame.data(), uint32_t(trame.size()));
        AEtat.PauseTiming();
        serveur.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
    AEtat.counters["ns_par_octet"] =
        benchmark::Counter(double(AEtat.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FileConnexionNonLue)->Arg(1024)->Arg(64 * 1024)->Arg(256 * 1024)->Arg(1024 * 1024)->Arg(4096 * 1024)->Unit(benchmark::kMicrosecond);

// An N-byte frame received one byte per read.
void TrameOctetParOctet(benchmark::State& AEtat) {
    ApplicationBanc();
    const TBytes trame = TrameBanc(size_t(AEtat.range(0)) - 6 - 15 - 16);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto serveur = std::make_unique<TServeurBanc>();
        TSocketBanc socket;
        socket.FEntree = trame;
        serveur->ConnexionSocket(&socket);
        AEtat.ResumeTiming();
        for (size_t i = 0; i < trame.size(); ++i) serveur->LectureSocket(&socket);
        AEtat.PauseTiming();
        if (serveur->Recues != 1) AEtat.SkipWithError("the frame did not arrive");
        serveur.reset();
        AEtat.ResumeTiming();
    }
    AEtat.counters["octets"] = double(trame.size());
    AEtat.counters["ns_par_octet"] =
        benchmark::Counter(double(trame.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TrameOctetParOctet)->Arg(1024)->Arg(64 * 1024 - 64)->Unit(benchmark::kMicrosecond);

// 10,000 connections of the data server opened, then all closed: each step's time.
void OuvrirPuisFermer10000(benchmark::State& AEtat) {
    ApplicationBanc();
    constexpr int Nombre = 10000;
    double ouverture = 0, fermeture = 0;
    for (auto _ : AEtat) {
        TVqServeurDonnees serveur(nullptr, nullptr);
        serveur.SetUtiliserUdp(false);
        serveur.CommunicationTcp()->FAdresseLocal = u"127.0.0.1";
        serveur.SetPortLocalTCP(u"0");
        TypeLimitesConnexions limites;
        limites.NbMaxConnexionsNonAuthentifiees = 0; // all of them are let in
        serveur.SetLimitesConnexions(limites);
        ComPtr<TGestionEtatModeExclusifServeur> etat =
            InstallerModeExclusifServeur(&serveur, serveur.GetGestionnaireInvocateursMultiples());
        serveur.Activer();
        std::vector<std::unique_ptr<TSocketBanc>> sockets;
        for (int i = 0; i < Nombre; ++i) sockets.push_back(std::make_unique<TSocketBanc>(htonl(0x0A000000u + uint32_t(i))));
        const auto t0 = std::chrono::steady_clock::now();
        for (auto& s : sockets) serveur.CommunicationTcp()->ConnexionSocket(s.get());
        const auto t1 = std::chrono::steady_clock::now();
        for (auto& s : sockets) serveur.CommunicationTcp()->DeconnexionSocket(s.get());
        const auto t2 = std::chrono::steady_clock::now();
        if (serveur.CommunicationTcp()->TableClientConnecte()->NombreArticles() != 0)
            AEtat.SkipWithError("connections left");
        ouverture += std::chrono::duration<double>(t1 - t0).count();
        fermeture += std::chrono::duration<double>(t2 - t1).count();
        AEtat.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
        RetirerModeExclusifServeur(&serveur);
    }
    AEtat.counters["ouverture_ms"] = 1000 * ouverture / double(AEtat.iterations());
    AEtat.counters["fermeture_ms"] = 1000 * fermeture / double(AEtat.iterations());
    AEtat.counters["fermeture_sur_ouverture"] = fermeture / ouverture;
}
BENCHMARK(OuvrirPuisFermer10000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
