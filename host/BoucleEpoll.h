#pragma once
// The main thread's event dispatcher: posted events, socket notifiers and timers over one
// epoll descriptor, so that a wake-up is one wait that also tells which descriptor is ready.
// Qt's own Unix dispatcher builds a poll list of every notifier at each turn; a set of
// connections watched by an epoll descriptor of its own then costs two waits per wake-up (the
// poll that finds that descriptor ready, the read of its events). Here a source (the accepted
// connections, SocketTcpQt.cpp) registers its descriptors in the loop's own set, with its
// number in the top byte of each event's data, and receives their events from the one wait.
//
// Notifiers: the read, write and exception notifiers of a descriptor share its registration.
// One that goes while others of its descriptor stay narrows the registration at once; the last
// one leaves it in place until an event comes for it or its descriptor is closed (then it
// leaves by itself), so that a socket closed just after costs no removal. Timers: precise to
// the millisecond, whatever their kind; a timer is not fired again while its own event runs.
// Posted events wake the loop through an eventfd, written only from other threads: a post
// from the loop's own thread only keeps the next wait from blocking.

#include <QAbstractEventDispatcher>

#include <atomic>
#include <cstdint>
#include <set>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

// What receives the events of the descriptors a source registered in the loop's set.
class ISourceBoucle {
public:
    // ADonnee: the data of the registration without the source's byte.
    virtual void Evenement(uint64_t ADonnee, uint32_t AEvenements) = 0;

protected:
    ~ISourceBoucle() = default;
};

class TBoucleEpoll final : public QAbstractEventDispatcher {
public:
    // The top byte of a registration's data names its source; 0 is the loop's own.
    static constexpr int DecalageSource = 56;
    static constexpr uint64_t MasqueDonnee = (uint64_t(1) << DecalageSource) - 1;

    TBoucleEpoll();
    ~TBoucleEpoll() override;

    // The calling thread's dispatcher when it is one of these, else null.
    static TBoucleEpoll* DuFil();
    // The loop's epoll descriptor, where a source registers its own descriptors.
    int Descripteur() const { return FEpoll; }
    // A source's number (1 to 255) for its registrations' data; 0 when none is left.
    uint8_t AjouterSource(ISourceBoucle* ASource);
    void RetirerSource(uint8_t ANumero);

    bool processEvents(QEventLoop::ProcessEventsFlags AFlags) override;
    void registerSocketNotifier(QSocketNotifier* ANotificateur) override;
    void unregisterSocketNotifier(QSocketNotifier* ANotificateur) override;
    using QAbstractEventDispatcher::registerTimer;
    void registerTimer(int AIdent, qint64 AIntervalle, Qt::TimerType AType, QObject* AObjet) override;
    bool unregisterTimer(int AIdent) override;
    bool unregisterTimers(QObject* AObjet) override;
    QList<TimerInfo> registeredTimers(QObject* AObjet) const override;
    int remainingTime(int AIdent) override;
    void wakeUp() override;
    void interrupt() override;

private:
    struct TDescripteur {
        QSocketNotifier* Notificateurs[3] = {nullptr, nullptr, nullptr}; // read, write, exception
        uint32_t Inscrits = 0; // the events registered; kept after the last notifier went
        bool ToujoursPret = false; // a descriptor epoll refuses (a regular file): always ready
    };
    struct TMinuterie {
        qint64 Intervalle; // ms
        Qt::TimerType Type;
        QObject* Objet;
        int64_t Echeance; // ns, monotonic
        bool EnCours = false;
    };

    static uint32_t Voulus(const TDescripteur& AD);
    void Inscrire(int AFd, TDescripteur& AD, uint32_t AVoulus, bool AIncertain);
    void EvenementPropre(int AFd, uint32_t AEvenements);
    void MettreEnAttente(QSocketNotifier* ANotificateur);
    int ActiverNotificateurs();
    int ActiverMinuteries();
    int DelaiAttenteMs() const;

    int FEpoll = -1;
    int FReveil = -1; // eventfd
    std::thread::id FFil;
    std::atomic<bool> FReveilDemande{false};
    std::atomic<bool> FInterrompu{false};
    std::vector<TDescripteur> FDescripteurs; // by descriptor number
    std::vector<int> FToujoursPrets;
    std::vector<QSocketNotifier*> FEnAttente; // ready, not yet activated
    ISourceBoucle* FSources[256] = {};
    std::unordered_map<int, TMinuterie> FMinuteries;
    std::set<std::pair<int64_t, int>> FEcheancier; // (deadline, timer)
};
