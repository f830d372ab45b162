#pragma once
// A timer of the main thread, as a window framework gives one: an interval in milliseconds,
// an enabled flag, a tag, and an event that the main thread's loop runs each time the
// interval has passed while the timer is enabled. Changing the interval of an enabled timer
// starts its count anew; so does enabling it. Stands over a Qt timer (the process needs its
// Qt application to run it).

#include "foundation/rtl/Object.h"
#include "host/Methode.h"

#include <cstdint>
#include <memory>

class TMinuterie {
public:
    using TEvenement = TMethode<void(TMinuterie* ASender)>;

    explicit TMinuterie(uint32_t AIntervalle = 1000, bool AActive = false);
    ~TMinuterie();
    TMinuterie(const TMinuterie&) = delete;
    TMinuterie& operator=(const TMinuterie&) = delete;

    bool Active() const { return FActive; }
    void SetActive(bool AActive);
    uint32_t Intervalle() const { return FIntervalle; }
    void SetIntervalle(uint32_t AIntervalle);
    // Stops and starts again: the next event comes a whole interval from now.
    void Relancer();
    // Disabled as by SetActive(false), no event comes, but the Qt timer is left to run until
    // its next timeout, where it stops unless the timer was enabled again by then: a timer
    // disabled and soon enabled again (a connection's, kept for the next connection) then
    // costs no removal from the loop's timers and no insertion again. Enabled again, its
    // next event comes a whole interval later, as for a timer enabled anew.
    void Suspendre();
    // Runs the event now, as the loop would (tests, and callers that act at once).
    void Declencher();

    intptr_t Tag = 0;
    TEvenement OnTimer;

private:
    void Appliquer();
    // The Qt timer's timeout: the event, unless a Relancer since asks to wait the rest.
    void Echeance();

    struct TPrive;
    std::unique_ptr<TPrive> FPrive;
    uint32_t FIntervalle;
    bool FActive;
};
