#include "host/StockageDonnees.h"

#include <atomic>

TLX_CLASS_IMPL(TStockageDonnees)
TLX_CLASS_IMPL(TStockageInterfaces)
TLX_CLASS_IMPL(TStockageParThread)
TLX_CLASS_IMPL(TStockageObjetsParThread)
TLX_CLASS_IMPL(TStockageInterfacesParThread)

namespace {

// Set once the thread's marker is gone. Trivially destructible, so still readable by what a
// thread (or the process, at exit) runs after its thread-local objects were destroyed.
thread_local bool tMarqueurDetruit = false;

// Lives as long as its thread: entries keep a weak reference to it.
struct TMarqueurThread {
    std::shared_ptr<void> Marqueur = std::make_shared<char>(0);
    ~TMarqueurThread() {
        Marqueur.reset();
        tMarqueurDetruit = true;
    }
};

// Empty once the thread is ending. A copy of the destroyed marker would revive its count and
// leave a weak reference uncounted.
std::shared_ptr<void> MarqueurThread() {
    if (tMarqueurDetruit) return {};
    thread_local TMarqueurThread marqueur;
    return marqueur.Marqueur;
}

// Unique to the thread for the life of the process (a thread's id may be reused once it has
// ended), and readable until its very end: the main thread's static finalisers still find its
// entries after its thread-local objects are gone.
std::atomic<uint64_t> g_dernierNumeroThread{0};
thread_local uint64_t tNumeroThread = 0;

uint64_t NumeroThreadCourant() {
    if (tNumeroThread == 0) tNumeroThread = ++g_dernierNumeroThread;
    return tNumeroThread;
}

} // namespace

TObjetDeThread::TObjetDeThread(TObject* AObjet)
    : FObjet(AObjet), FHandleThread(MarqueurThread()), FNumeroThread(NumeroThreadCourant()) {}

bool TObjetDeThread::EstThreadCourant() const {
    return FNumeroThread == NumeroThreadCourant();
}

TStockageParThread::~TStockageParThread() = default;

TObject* TStockageParThread::GetDonnees() {
    std::lock_guard verrou(FVerrou);
    for (auto& e : FObjetsParThread)
        if (e->EstThreadCourant()) return e->FObjet;
    FObjetsParThread.push_back(std::make_unique<TObjetDeThread>(CreerDonnees()));
    return FObjetsParThread.back()->FObjet;
}

int32_t TStockageParThread::NombreThreads() {
    std::lock_guard verrou(FVerrou);
    return int32_t(FObjetsParThread.size());
}

void TStockageParThread::Nettoyer() {
    TObjectList termines(false);
    {
        std::lock_guard verrou(FVerrou);
        std::erase_if(FObjetsParThread, [&](const std::unique_ptr<TObjetDeThread>& e) {
            // The calling thread may be ending (its marker gone): its own entry stays its own.
            if (!e->EstThreadTermine() || e->EstThreadCourant()) return false;
            termines.Add(e->FObjet);
            return true;
        });
    }
    if (termines.Count() > 0) LibererDonneesThreadsTermines(termines);
}

void TStockageParThread::BeforeDestruction() {
    TStockageDonnees::BeforeDestruction();
    std::vector<std::unique_ptr<TObjetDeThread>> entrees;
    {
        std::lock_guard verrou(FVerrou);
        entrees.swap(FObjetsParThread);
    }
    for (auto& e : entrees) LibererDonnees(e->FObjet, e->EstThreadCourant(), e->EstThreadTermine());
}

void TStockageParThread::LibererDonnees(TObject* AObjet, bool, bool) {
    delete AObjet;
}

void TStockageParThread::LibererDonneesThreadsTermines(TObjectList& AListe) {
    for (int32_t i = 0; i < AListe.Count(); ++i) LibererDonnees(AListe.Items(i), false, true);
}

void TStockageObjetsParThread::LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine) {
    // The objects of a thread that still runs are its own business.
    if (!AThreadCourant && !AThreadTermine)
        if (auto* liste = dynamic_cast<TObjectList*>(AObjet)) liste->SetOwnsObjects(false);
    delete AObjet;
}

void TStockageObjetsParThread::LibererDonneesThreadsTermines(TObjectList& AListe) {
    if (FOwnsObjects && AListe.Count() > 0) {
        auto& courante = static_cast<TObjectList&>(*GetDonnees());
        for (int32_t i = 0; i < AListe.Count(); ++i) {
            auto& liste = static_cast<TObjectList&>(*AListe.Items(i));
            for (int32_t j = 0; j < liste.Count(); ++j)
                if (courante.IndexOf(liste.Items(j)) < 0) courante.Add(liste.Items(j));
            liste.SetOwnsObjects(false);
        }
    }
    for (int32_t i = 0; i < AListe.Count(); ++i) delete AListe.Items(i);
}
