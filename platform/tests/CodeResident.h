#pragma once
// The resident kibibytes of the mapping that holds the calling test executable's own code.

#include "platform/Memoire.h"

#include <cstdint>

inline long ResidentCodeProgrammeKib() {
    const auto adresse = reinterpret_cast<uintptr_t>(&ResidentCodeProgrammeKib);
    return long(platform::KibMappages(adresse, adresse + 1, "Rss:"));
}
