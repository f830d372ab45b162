#pragma once
// What every fuzz target defines: the entry point that hands one input to its reader, and the
// seeds, valid inputs made by the project's own writers.
//
// The entry point catches the reader's own errors (Exception and its descendants) and nothing
// else: any other exception escaping, a crash, a leak, undefined behaviour, an input that takes
// more than the run's time or memory limit is a finding.

#include "foundation/rtl/Streams.h"
#include "foundation/rtl/String.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TGraine {
    std::string Nom; // a file name
    TBytes Octets;
};

// A target defines TLX_FUZZ_ENTREE(<name>) and TLX_FUZZ_GRAINES(<name>). For libFuzzer each target
// is its own program and they are libFuzzer's entry point and the seeds; the normal build replays
// every target from one program (Rejeu.cpp), compiled in unity batches and linked once, where
// each target's pair carries its name and is picked by it.
#ifdef TLX_FUZZ_REJEU
#define TLX_FUZZ_ENTREE(nom) TlxFuzzEntree_##nom
#define TLX_FUZZ_GRAINES(nom) TlxFuzzGraines_##nom
#else
#define TLX_FUZZ_ENTREE(nom) LLVMFuzzerTestOneInput
#define TLX_FUZZ_GRAINES(nom) ProduireGraines
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille);
void ProduireGraines(std::vector<TGraine>& AGraines);
#endif

// The input as a text typed by a user: UTF-8, a malformed sequence reads as U+FFFD.
inline String TexteUtf8(const uint8_t* AData, size_t ATaille) {
    return FromUtf8(std::string_view(reinterpret_cast<const char*>(AData), ATaille));
}

inline TBytes OctetsUtf8(StringView ATexte) {
    const std::string u = ToUtf8(ATexte);
    return TBytes(u.begin(), u.end());
}

inline TBytes Contenu(TCustomMemoryStream& AFlux) {
    const auto* p = static_cast<const uint8_t*>(AFlux.Memory());
    return p ? TBytes(p, p + AFlux.Size()) : TBytes();
}
