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
    std::condition_variable Reveil;
    std::shared_ptr<TTravail> Travail; // the current work, while the caller has not finished its part
    uint64_t Generation = 0;           // one per work
    bool Arret = false;
};

TTravailleursEnvoi::TTravail::TTravail(size_t ACompte, std::function<void(size_t)> AFaire,
                                       std::function<void()> ASignaler)
    : FCompte(ACompte), FFaire(std::move(AFaire)), FSignaler(std::move(ASignaler)),
      FFaits(std::make_unique<std::atomic<bool>[]>(ACompte)) {}

void TTravailleursEnvoi::TTravail::Travailler() {
    for (size_t i = FSuivant.fetch_add(1, std::memory_order_relaxed); i < FCompte;
         i = FSuivant.fetch_add(1, std::memory_order_relaxed)) {
        FFaire(i);
        FFaits[i].store(true, std::memory_order_release);
        // The last item ended after the caller returned: nobody else will see it.
        if (FNombreFaits.fetch_add(1, std::memory_order_seq_cst) + 1 == FCompte) {
            FNombreFaits.notify_all();
            if (FRendu.load(std::memory_order_seq_cst) && FSignaler) FSignaler();
        }
    }
}

void TTravailleursEnvoi::TTravail::Rendre() {
    FRendu.store(true, std::memory_order_seq_cst);
}

void TTravailleursEnvoi::TTravail::Attendre() const {
    for (size_t n = FNombreFaits.load(std::memory_order_acquire); n != FCompte;
         n = FNombreFaits.load(std::memory_order_acquire))
        FNombreFaits.wait(n, std::memory_order_acquire);
}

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
    Lancer(ACompte, [&AFaire](size_t i) { AFaire(i); }, {}, ASeuil)->Attendre();
}

std::shared_ptr<TTravailleursEnvoi::TTravail> TTravailleursEnvoi::Lancer(size_t ACompte, std::function<void(size_t)> AFaire,
                                                                         std::function<void()> ASignaler, size_t ASeuil) {
    auto travail = std::make_shared<TTravail>(ACompte, std::move(AFaire), std::move(ASignaler));
    if (FNombre == 0 || ACompte < std::max<size_t>(ASeuil, 2)) {
        travail->Travailler();
        return travail;
    }
    Demarrer();
    TPartage& partage = *FPartage;
    {
        std::lock_guard<std::mutex> verrou(partage.Verrou);
        partage.Travail = travail;
        ++partage.Generation;
    }
    partage.Reveil.notify_all();
    travail->Travailler();
    // Every item has started: a thread that comes now finds nothing, and one still on an item
    // holds the work until it ends. The caller does not wait for it.
    {
        std::lock_guard<std::mutex> verrou(partage.Verrou);
        if (partage.Travail == travail) partage.Travail.reset();
    }
    travail->Rendre();
    return travail;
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
        std::shared_ptr<TTravail> travail;
        {
            std::lock_guard<std::mutex> verrou(APartage->Verrou);
            if (APartage->Arret) return;
            if (APartage->Generation != vue) continue;
            travail = APartage->Travail;
        }
        if (travail) travail->Travailler();
    }
}
