// What answering a presence request over UDP costs the server, which sizes the limiter that all
// sources share (NbMinDatagrammesUdpServeur): the server's own handling of one datagram, from
// its decoding to the answer handed to the system,
//   - from a source it knows (its present-client entry found),
//   - from a new source each time (the entry made, its timer started, its host asked later),
// beside the reference of handing the same answer to the system alone, in the same run; and
// the resident memory one new source's entry holds for its 20 s (at most
// NombreMaxClientsPresents of them).

#include "bench/ApplicationBanc.h"
#include "transport/CommunicationUdp.h"
#include "transport/LimitationDemandeDePresence.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

class TServeurPresenceBanc : public TCommunicationUdpServeur {
public:
    explicit TServeurPresenceBanc(TClassLimitationDemandeDePresence* ALimitation)
        : TCommunicationUdpServeur(nullptr, ALimitation) {
        FAdresseLocal = u"127.0.0.1";
        FPortLocal = u"0";
        LimitationParSource.SetParSeconde(0);
    }
    using TCommunicationUdpServeur::TraiterDatagramme;
};

// A presence request as a client sends it, in its datagram.
std::vector<uint8_t> DemandePresence() {
    std::vector<uint8_t> paquet = {1, 0};
    auto ajouter = [&](const void* AOctets, size_t ATaille) {
        const auto* o = static_cast<const uint8_t*>(AOctets);
        paquet.insert(paquet.end(), o, o + ATaille);
    };
    const uint32_t id = CM_DEMANDER_PRESENCE;
    const TypeInfosEchange infos{0, GE_Unique};
    const uint32_t taille = 12;
    ajouter(&id, 4);
    ajouter(&infos, sizeof infos);
    ajouter(&taille, 4);
    paquet.push_back(uint8_t(GP_Client));
    paquet.resize(paquet.size() + 11, 0);
    std::vector<uint8_t> trame = {1, 0, 0, 0, 0, 0};
    const uint32_t corps = uint32_t(paquet.size());
    std::memcpy(&trame[2], &corps, 4);
    trame.insert(trame.end(), paquet.begin(), paquet.end());
    return trame;
}

sockaddr_in Source(uint16_t APort) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(APort);
    return a;
}

struct TBanc {
    TBanc() {
        ApplicationBanc();
        Limitation.FNombreSignalerPresenceParSecondeMaximum = 1000000000;
        Serveur = std::make_unique<TServeurPresenceBanc>(&Limitation);
        Serveur->Activer(true);
    }
    TClassLimitationDemandeDePresence Limitation;
    std::unique_ptr<TServeurPresenceBanc> Serveur;
};

// Resident memory per present-client entry, over 4,000 new sources (below the bound of the table), measured first, before other
// benchmarks leave freed memory for it to reuse.
void BM_MemoireParSource(benchmark::State& AEtat) {
    auto residente = [] {
        std::ifstream statut("/proc/self/status");
        std::string ligne;
        while (std::getline(statut, ligne))
            if (ligne.rfind("VmRSS:", 0) == 0) return std::stod(ligne.substr(6)) * 1024;
        return 0.0;
    };
    const std::vector<uint8_t> demande = DemandePresence();
    for (auto _ : AEtat) {
        TBanc banc;
        constexpr uint32_t Sources = 4000;
        const double avant = residente();
        for (uint32_t n = 0; n < Sources; ++n) {
            const sockaddr_in source{AF_INET, htons(uint16_t(1024 + n)), {htonl(INADDR_LOOPBACK + 1)}, {}};
            banc.Serveur->TraiterDatagramme(demande, source);
        }
        AEtat.counters["octets_par_source"] = (residente() - avant) / Sources;
    }
}
BENCHMARK(BM_MemoireParSource)->Iterations(1);

// The reference: the answer (an empty presence signal, 21 bytes) handed to the system.
void BM_EnvoiSeul(benchmark::State& AEtat) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in cible = Source(9);
    const uint8_t reponse[21] = {1};
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(
            sendto(fd, reponse, sizeof reponse, 0, reinterpret_cast<const sockaddr*>(&cible), sizeof cible));
    close(fd);
}
BENCHMARK(BM_EnvoiSeul);

void BM_PresenceSourceConnue(benchmark::State& AEtat) {
    TBanc banc;
    const std::vector<uint8_t> demande = DemandePresence();
    const sockaddr_in source = Source(9);
    banc.Serveur->TraiterDatagramme(demande, source);
    for (auto _ : AEtat) banc.Serveur->TraiterDatagramme(demande, source);
}
BENCHMARK(BM_PresenceSourceConnue);

void BM_PresenceSourceNouvelle(benchmark::State& AEtat) {
    TBanc banc;
    const std::vector<uint8_t> demande = DemandePresence();
    uint32_t n = 0;
    for (auto _ : AEtat) {
        // A new source each time; the table is emptied outside the measure every 20,000.
        if (++n % 20000 == 0) {
            AEtat.PauseTiming();
            banc.Serveur->Desactiver(MDA_Aucun, true);
            banc.Serveur->Activer(true);
            AEtat.ResumeTiming();
        }
        const sockaddr_in source{AF_INET, htons(uint16_t(1024 + n % 60000)), {htonl(INADDR_LOOPBACK + 1 + n / 60000)}, {}};
        banc.Serveur->TraiterDatagramme(demande, source);
    }
}
BENCHMARK(BM_PresenceSourceNouvelle);

} // namespace
