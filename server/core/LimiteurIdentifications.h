#pragma once
// A cap on the identifications one address may ask in a minute, on top of the blacklist's
// penalties: past it, an identification fails without being examined. The cap is the value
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

    // Counts one identification of the address at AMaintenant; false when over the cap.
    bool Autoriser(uint32_t AAdresse, TDateTime AMaintenant);
    int32_t NbMaxParMinute() const { return FNbMax; }

private:
    int32_t FNbMax;
    std::map<uint32_t, std::deque<TDateTime>> FDemandes;
};
