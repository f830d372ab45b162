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

#include <cstdint>

class QAbstractEventDispatcher;

// What receives the events of the descriptors a source registered in the loop's set.
class ISourceBoucle {
public:
    // ADonnee: the data of the registration without the source's byte.
    virtual void Evenement(uint64_t ADonnee, uint32_t AEvenements) = 0;

protected:
    ~ISourceBoucle() = default;
};

// The loop as its sources see it; the dispatcher itself is in BoucleEpoll.cpp, so that Qt's
// dispatcher header stays out of the files that include this one.
class TBoucleEpoll {
public:
    // The top byte of a registration's data names its source; 0 is the loop's own.
    static constexpr int DecalageSource = 56;
    static constexpr uint64_t MasqueDonnee = (uint64_t(1) << DecalageSource) - 1;

    // A dispatcher for the calling thread, to give to Qt (which owns it then); null when the
    // system has no descriptor left for it.
    static QAbstractEventDispatcher* Creer();
    // The dispatcher when it is one of these, else null.
    static TBoucleEpoll* De(QAbstractEventDispatcher* ABoucle);
    // The calling thread's dispatcher when it is one of these, else null.
    static TBoucleEpoll* DuFil();

    // The loop's epoll descriptor, where a source registers its own descriptors.
    int Descripteur() const { return FEpoll; }
    // A source's number (1 to 255) for its registrations' data; 0 when none is left.
    uint8_t AjouterSource(ISourceBoucle* ASource);
    void RetirerSource(uint8_t ANumero);
    // Whether the event a source is being given is the last its turn found ready: what its work
    // keeps for the end of the turn may go now.
    bool DernierEvenementDuTour() const { return FEvenementsRestants == 0; }

protected:
    TBoucleEpoll() = default;
    ~TBoucleEpoll() = default;

    int FEpoll = -1;
    int FEvenementsRestants = -1; // after the one being given; -1 outside the turn's events
    ISourceBoucle* FSources[256] = {};
};
