#pragma once
// A progress display: the window that long operations (reading and writing a base, zipping)
// drive. The window layer implements it; operations take it as an optional argument and
// never require one.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/String.h"

#include <cstdint>

struct IProgression : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
    // Shows the display, then closes it.
    virtual void Demarrer() = 0;
    virtual void Arreter() = 0;
    virtual void SetTitre(const String& ATitre) = 0;
    virtual void Avancer(int32_t APas) = 0;
    virtual void SetMaximum(int32_t AMaximum) = 0;
};
