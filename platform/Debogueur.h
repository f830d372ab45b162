#pragma once
// The attached debugger: whether one is attached, a breakpoint, text meant for it. Here a
// debugger is a tracer of the process; the text meant for it goes to the standard error,
// which the debugger's console shows.

#include <string_view>

namespace platform {

bool DebogueurPresent();
// Stops in the attached debugger (SIGTRAP); call it only when one is attached.
void PointArretDebogueur();
void EcrireVersDebogueur(std::string_view ATexte);

// Tests stand in for the debugger: each non-null function replaces the one above; null
// restores the real ones.
struct TDebogueur {
    bool (*Present)() = nullptr;
    void (*PointArret)() = nullptr;
    void (*Ecrire)(std::string_view ATexte) = nullptr;
};
void DefinirDebogueur(const TDebogueur* ADebogueur);

} // namespace platform
