#include "transport/TravailleursEnvoi.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace {

// How long a thread woken for a work waits before it joins the caller.
constexpr std::chrono::microseconds DelaiAvantTravail{100};

} // namespace

// What the threads share with the caller, for one process's threads.
struct TTravailleursEnvoi::TPartage {
    std::mutex Verrou;
    std::condition_variable Reveil, Fin;
    const std::function<void(size_t)>* Tache = nullptr;
    size_t Compte = 0;
    std::atomic<size_t> Suivant{0};
    size_t Actifs = 0;       // threads that joined the current work and are still on it
    uint64_t Generation = 0; // one per work
    bool Ouverte = false;    // the current work still takes threads: the caller has not finished its part
    bool Arret = false;
};

TTravailleursEnvoi::TTravailleursEnvoi(unsigned ANombre) : FNombre(ANombre) {}

TTravailleursEnvoi::~TTravailleursEnvoi() {
    if (FThreads.empty()) return;
    if (FProcessus != getpid()) {
        Abandonner();
        return;
    }
    {
        std::lock_guard<std::mutex> verrou(FPartage->Verrou);
        FPartage->Arret = true;
    }
    FPartage->Reveil.notify_all();
    for (std::thread& t : FThreads) t.join();
}

unsigned TTravailleursEnvoi::NombreParDefaut() {
    const unsigned processeurs = std::thread::hardware_concurrency();
    return processeurs <= 1 ? 0 : std::min(processeurs - 1, 3u);
}

void TTravailleursEnvoi::Abandonner() {
    if (!FThreads.empty()) (void)new std::vector<std::thread>(std::move(FThreads));
    FThreads.clear();
    (void)FPartage.release();
}

void TTravailleursEnvoi::Demarrer() {
    if (FProcessus == getpid()) return;
    Abandonner();
    FProcessus = getpid();
    FPartage = std::make_unique<TPartage>();
    // The threads take no signal: the loop's thread handles them.
    sigset_t tous, avant;
    sigfillset(&tous);
    pthread_sigmask(SIG_BLOCK, &tous, &avant);
    for (unsigned i = 0; i < FNombre; ++i) FThreads.emplace_back(&TTravailleursEnvoi::Boucle, FPartage.get());
    pthread_sigmask(SIG_SETMASK, &avant, nullptr);
}

void TTravailleursEnvoi::Executer(size_t ACompte, const std::function<void(size_t)>& AFaire, size_t ASeuil) {
    if (FNombre == 0 || ACompte < std::max<size_t>(ASeuil, 2)) {
        for (size_t i = 0; i < ACompte; ++i) AFaire(i);
        return;
    }
    Demarrer();
    TPartage& partage = *FPartage;
    {
        std::lock_guard<std::mutex> verrou(partage.Verrou);
        partage.Tache = &AFaire;
        partage.Compte = ACompte;
        partage.Suivant.store(0, std::memory_order_relaxed);
        partage.Actifs = 0;
        partage.Ouverte = true;
        ++partage.Generation;
    }
    partage.Reveil.notify_all();
    Travailler(partage);
    // Only the threads that joined are waited for: one that comes later finds the work closed.
    std::unique_lock<std::mutex> verrou(partage.Verrou);
    partage.Ouverte = false;
    partage.Fin.wait(verrou, [&] { return partage.Actifs == 0; });
    partage.Tache = nullptr;
}

void TTravailleursEnvoi::Travailler(TPartage& APartage) {
    for (size_t i = APartage.Suivant.fetch_add(1, std::memory_order_relaxed); i < APartage.Compte;
         i = APartage.Suivant.fetch_add(1, std::memory_order_relaxed))
        (*APartage.Tache)(i);
}

void TTravailleursEnvoi::Boucle(TPartage* APartage) {
    uint64_t vue = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> verrou(APartage->Verrou);
            APartage->Reveil.wait(verrou, [&] { return APartage->Arret || APartage->Generation != vue; });
            if (APartage->Arret) return;
            vue = APartage->Generation;
        }
        // The caller starts alone: the processors first go to the peers that were just
        // answered (the reply of the order that made the broadcast leaves before it), which
        // would otherwise wait behind every thread of the broadcast.
        std::this_thread::sleep_for(DelaiAvantTravail);
        {
            std::lock_guard<std::mutex> verrou(APartage->Verrou);
            if (APartage->Arret) return;
            if (!APartage->Ouverte || APartage->Generation != vue) continue;
            ++APartage->Actifs;
        }
        Travailler(*APartage);
        {
            std::lock_guard<std::mutex> verrou(APartage->Verrou);
            if (--APartage->Actifs == 0) APartage->Fin.notify_one();
        }
    }
}
