#pragma once
// The output of the orders of one turn of the loop, kept together: the frames they send to other
// connections (request start and end, committed changes) wait until the loop has read what it
// had to read, then leave in one write per connection; a reply that acknowledges a commit waits
// with them for the one sync that covers every commit of the turn (a group commit: the commits
// that came while the disk synced the ones before are appended and synced together). The lot is
// sent when the thread's loop wakes for its next turn (what woke it and was read is done; or at
// the end of the order that read the turn's last frame), or once it has waited past a short
// bound. Opening a lot asks the loop for that next turn: it does not wait for an event. On a disk whose syncs take time, a lot whose sync
// several authors wait for takes more turns first, which do not wait, while each brings more
// authors: the requests that came meanwhile share its sync.
//
// What the lot keeps is the TCP server's open group (TCommunicationTcpServeur::RetenirLot); this
// object only knows whether one is open, since when, which authors wait for a reply in it, and
// calls its owner back to send it (AEnvoyer: settle the owed waits, then release the group).
// Main thread only; without an event loop on the thread, no lot is ever open (each order's
// output leaves at its end).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TLotEmission {
public:
    // Waits at most this long (from the lot's first order) before it is sent.
    static constexpr int64_t DelaiMaxNs = 3000000;

    // AEnvoyer is called at each turn of the thread's loop while a lot is open.
    explicit TLotEmission(std::function<void()> AEnvoyer);
    ~TLotEmission();
    TLotEmission(const TLotEmission&) = delete;
    TLotEmission& operator=(const TLotEmission&) = delete;

    // Whether the thread's loop gives turns (a dispatcher made when this object was).
    bool Possible() const { return FPossible; }
    bool Ouvert() const { return FOuvert; }
    // Opens the lot (already open: nothing); true when it was not.
    bool Ouvrir();
    // An author whose reply waits in the lot, told if the lot's sync fails.
    void NoterAuteur(int32_t AIdentConnexion) { FAuteurs.push_back(AIdentConnexion); }
    // Whether the lot has waited past its bound.
    bool Echu() const;
    // Closes the lot: the authors noted, for the caller that sends it.
    std::vector<int32_t> Fermer();
    // How long the last lot's waits for the disk took: from SeuilSynchronisationNs on, a lot
    // with several authors takes more turns before its own (a sync that costs nothing, as in
    // memory, is not worth waiting for).
    void NoterDureeSynchronisation(int64_t ADureeNs) { FDureeSynchronisation = ADureeNs; }
    static constexpr int64_t SeuilSynchronisationNs = 50000;
    // Whether the lot goes as soon as the turn has nothing more to read, without more turns.
    bool SansTourSupplementaire() const { return FAuteurs.size() < 2 || FDureeSynchronisation < SeuilSynchronisationNs; }
    // Clock of the bound, monotonic, in ns (replaced by tests).
    int64_t (*Horloge)() = nullptr;

private:
    std::function<void()> FEnvoyer;
    bool FPossible = false;
    bool FOuvert = false;
    size_t FAuteursAuTour = 0; // the authors when its last turn without waiting began
    int64_t FDureeSynchronisation = 0;
    int64_t FDebut = 0;
    std::vector<int32_t> FAuteurs;
    struct TConnexion;
    std::unique_ptr<TConnexion> FConnexion; // to the loop's wake-up
};
