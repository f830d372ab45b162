#pragma once
// A cap on the identifications of one address in a minute, on top of the blacklist's
// penalties: past it, an identification fails without being examined. The caller counts the
// failures and a connection's identifications after its first that succeeded, not that first
// one: a school's clients behind one address (its router) all identify together when the day
// starts or the server comes back, each once on its connection, and a right login is no guess.
// The cap is the value
// "NbMaxIdentificationsParMinute" of the settings store's key "Software\Veltrane\Reseau"
// (30 when absent; 0 or less: no cap). Time is given by the caller.

#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <deque>
#include <map>

inline constexpr int32_t NbMaxIdentificationsParMinuteParDefaut = 30;

class TLimiteurIdentifications {
public:
    // The cap read from the settings store.
    TLimiteurIdentifications();
    explicit TLimiteurIdentifications(int32_t ANbMaxParMinute) : FNbMax(ANbMaxParMinute) {}

    // Whether an identification of the address may be examined at AMaintenant: false when
    // those counted in the last minute reach the cap.
    bool Autoriser(uint32_t AAdresse, TDateTime AMaintenant);
    // Counts one identification of the address at AMaintenant.
    void Compter(uint32_t AAdresse, TDateTime AMaintenant);
    int32_t NbMaxParMinute() const { return FNbMax; }

private:
    // Forgets what was counted more than a minute ago, and the addresses left with nothing.
    void Oublier(TDateTime AMaintenant);

    int32_t FNbMax;
    std::map<uint32_t, std::deque<TDateTime>> FDemandes;
};
