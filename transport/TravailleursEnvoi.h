#pragma once
// A few threads that take part in the work of the loop's thread while it waits for them: a
// change broadcast to many connections is enciphered and handed to the system for several
// connections at once (each connection has its own key, so enciphering is per connection;
// spread over the processors, the last recipient gets the change sooner). The threads start
// on the first work that is worth them and wait between works; the caller's thread works
// too, from the start, the threads joining it a little later; it waits only for those that
// joined before its part was done. A child process after fork starts threads of its own.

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

    // Runs AFaire(i) once for every i below ACompte, spread over the threads and the caller's,
    // and returns once all have run. AFaire must not throw. Below ASeuil items the caller does
    // them alone, in order.
    void Executer(size_t ACompte, const std::function<void(size_t)>& AFaire, size_t ASeuil = 2);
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
    static void Travailler(TPartage& APartage);

    const unsigned FNombre;
    std::vector<std::thread> FThreads;
    std::unique_ptr<TPartage> FPartage;
    int FProcessus = 0; // the process that started the threads
};
