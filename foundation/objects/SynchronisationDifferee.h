#pragma once
// A commit's wait for the disk, put off until something is about to leave the process: while a
// scope is open on the calling thread, a journal append may start the disk's write of its bytes
// and hand over the wait for them (its fdatasync) instead of waiting at once. Whatever sends bytes
// out settles it first (SolderSynchronisation), so that nothing leaves before what it
// acknowledges is on disk; the reply is written and enciphered while the disk writes. A
// request's handler opens one around the order it runs:
//
//     {
//         TPorteeSynchronisationDifferee portee;
//         ... commit: write started, DifererSynchronisation(attente) ...
//         ... reply written and enciphered ...
//         SolderSynchronisation();              // by the send, before its first byte
//     }
//
// Without an open scope, SynchronisationDifferable() says no and a commit waits at once. Several
// waits may be owed at once (a journal's owner owes one for all its appends not synced yet, so
// that commits of several orders share one sync): settling runs them all, in their order. A
// scope that keeps what it owes (ASolderALaFin false) leaves them to whoever settles next; the
// transport does so for the orders of one turn of its loop, whose replies wait with the rest of
// their output. A wait that fails raises to whoever settled it (the others still run); one that
// failed where nothing may raise (a scope's end, a destructor) raises at the thread's next
// SolderSynchronisation.

#include <functional>

class TPorteeSynchronisationDifferee {
public:
    // ASolderALaFin: what is owed at the scope's end is settled there (SolderSynchronisationSansLever).
    explicit TPorteeSynchronisationDifferee(bool ASolderALaFin = true);
    ~TPorteeSynchronisationDifferee();
    TPorteeSynchronisationDifferee(const TPorteeSynchronisationDifferee&) = delete;
    TPorteeSynchronisationDifferee& operator=(const TPorteeSynchronisationDifferee&) = delete;

private:
    bool FSolderALaFin;
};

// True when a scope is open on the calling thread and no failure waits there.
bool SynchronisationDifferable();
// Whether a wait is owed on the calling thread (or a failure waits to be raised).
bool SynchronisationDue();
// AAttente waits for the disk and raises when it cannot; owed until the thread settles it. Only
// where SynchronisationDifferable() said yes.
void DifererSynchronisation(std::function<void()> AAttente);
// Runs what the thread owes, once; raises what the first failing wait raises, or a failure kept
// from before.
void SolderSynchronisation();
// The same where nothing may raise: a failure is kept for the thread's next SolderSynchronisation.
void SolderSynchronisationSansLever() noexcept;
