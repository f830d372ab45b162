#pragma once
// A few threads that take part in the work of the loop's thread while it waits for them: a
// change broadcast to many connections is enciphered and handed to the system for several
// connections at once (each connection has its own key, so enciphering is per connection;
// spread over the processors, the last recipient gets the change sooner). The threads start
// on the first work that is worth them and wait between works; the caller's thread works
// too, from the start, the threads joining it a little later; Executer then waits for the items
// the threads still run, Lancer leaves them to them. A child process after fork starts threads
// of its own.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class TTravailleursEnvoi {
public:
    // ANombre threads beside the caller's; 0: the caller works alone.
    explicit TTravailleursEnvoi(unsigned ANombre);
    ~TTravailleursEnvoi();
    TTravailleursEnvoi(const TTravailleursEnvoi&) = delete;
    TTravailleursEnvoi& operator=(const TTravailleursEnvoi&) = delete;

    // One work's items: which have run, the wait for all of them.
    class TTravail;

    // Runs AFaire(i) once for every i below ACompte, spread over the threads and the caller's,
    // and returns once all have run. AFaire must not throw. Below ASeuil items the caller does
    // them alone, in order.
    void Executer(size_t ACompte, const std::function<void(size_t)>& AFaire, size_t ASeuil = 2);
    // The same, but returns once every item has started: items that other threads still run
    // are told by the work (Fait, Attendre). AFaire and what it uses must stay until they have
    // run. ASignaler, when given, is called by the thread that ends the last item if that comes
    // after the caller returned (from that thread: it must only hand the news on).
    std::shared_ptr<TTravail> Lancer(size_t ACompte, std::function<void(size_t)> AFaire,
                                     std::function<void()> ASignaler = {}, size_t ASeuil = 2);
    unsigned Nombre() const { return FNombre; }

    // The threads a server takes for its broadcasts: one less than the processors, at most 3.
    static unsigned NombreParDefaut();

private:
    struct TPartage;
    void Demarrer();
    // Leaves the threads and their shared state of another process (the parent, before fork)
    // as they are: joining them, or waking them through their condition variables, would wait
    // for threads that do not exist here.
    void Abandonner();
    static void Boucle(TPartage* APartage);

    const unsigned FNombre;
    std::vector<std::thread> FThreads;
    std::unique_ptr<TPartage> FPartage;
    int FProcessus = 0; // the process that started the threads
};

class TTravailleursEnvoi::TTravail {
public:
    TTravail(size_t ACompte, std::function<void(size_t)> AFaire, std::function<void()> ASignaler);
    bool Fait(size_t AIndice) const { return FFaits[AIndice].load(std::memory_order_acquire); }
    bool Fini() const { return FNombreFaits.load(std::memory_order_acquire) == FCompte; }
    // Until every item has run.
    void Attendre() const;

private:
    friend class TTravailleursEnvoi;
    // Takes items until none is left to start.
    void Travailler();
    // The caller has returned: the thread that ends the last item from now on signals it.
    void Rendre();

    const size_t FCompte;
    const std::function<void(size_t)> FFaire;
    const std::function<void()> FSignaler;
    std::unique_ptr<std::atomic<bool>[]> FFaits;
    std::atomic<size_t> FSuivant{0};
    std::atomic<size_t> FNombreFaits{0};
    std::atomic<bool> FRendu{false};
};
