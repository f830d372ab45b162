#pragma once
// The window module's face: a plain C table of functions, so that the program that loads it
// (with dlopen, only in window mode) needs none of its libraries. ModuleFenetres.cpp is the
// module's side.

#include <cstdint>

extern "C" {

struct TlxModuleFenetres {
    // TlxVersionModuleFenetres of the module; the loader refuses any other.
    uint32_t Version;
    // Renders the gallery of controls (AMorceau: its name, "controles") as PNG files into the
    // folder, in the font family given (null: the library's). Makes the application object
    // when none exists. 0 when done; else 1, the reason on the standard error.
    int (*RendreGalerie)(const char* AMorceau, const char* ADossier, const char* APolice);
};

inline constexpr uint32_t TlxVersionModuleFenetres = 1;

// The module's one exported symbol.
using TlxFonctionModuleFenetres = const TlxModuleFenetres* (*)();
inline constexpr const char* TlxSymboleModuleFenetres = "tlx_fenetres";
}
