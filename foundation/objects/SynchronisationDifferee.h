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
// Without an open scope, SynchronisationDifferable() says no and a commit waits at once. One
// wait is owed at a time: its owner settles the one before it appends again. A wait that fails
// raises to whoever settled it; one that failed where nothing may raise (a scope's end, a
// destructor) raises at the thread's next SolderSynchronisation.

#include <functional>

class TPorteeSynchronisationDifferee {
public:
    TPorteeSynchronisationDifferee();
    // Settles what is still owed (SolderSynchronisationSansLever).
    ~TPorteeSynchronisationDifferee();
    TPorteeSynchronisationDifferee(const TPorteeSynchronisationDifferee&) = delete;
    TPorteeSynchronisationDifferee& operator=(const TPorteeSynchronisationDifferee&) = delete;
};

// True when a scope is open on the calling thread and nothing is owed there, settled or failed.
bool SynchronisationDifferable();
// AAttente waits for the disk and raises when it cannot; owed until the thread settles it. Only
// where SynchronisationDifferable() said yes.
void DifererSynchronisation(std::function<void()> AAttente);
// Runs what the thread owes, once; raises what that raises, or a failure kept from before.
void SolderSynchronisation();
// The same where nothing may raise: a failure is kept for the thread's next SolderSynchronisation.
void SolderSynchronisationSansLever() noexcept;
