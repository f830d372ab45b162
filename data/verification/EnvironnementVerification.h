#pragma once
// What a verification asks of its surroundings. An idle-time check gives way as soon as input
// waits in the main thread's queue; the end-of-read check corrects when the Control key is held
// down; rules are timed with a millisecond tick counter. The application (or a test) installs
// what answers; without it nothing waits, the ticks come from the steady clock, and the server,
// which has no keyboard, takes the Control key for held down when the application setting
// <VerificationBase><ToucheControle>true</ToucheControle></VerificationBase> says so (off by
// default).

#include "data/verification/OptionsVerification.h"

#include <cstdint>
#include <functional>

inline constexpr const char16_t* SSectionVerificationBase = u"VerificationBase";
inline constexpr const char16_t* SReglageToucheControle = u"ToucheControle";

struct TEnvironnementVerification {
    std::function<bool()> MessagesEnAttente;
    std::function<bool()> ToucheControleEnfoncee;
    std::function<uint32_t()> TickCount;

    // Each function given replaces the default; null restores every default.
    static void Definir(const TEnvironnementVerification* AEnvironnement);
    static bool MessagesEnAttenteCourants();
    static bool ToucheControle();
    static uint32_t Ticks();
};

// An idle-time run (neither correcting nor asked for) gives way when input waits.
bool CederALaSaisie(TypeOptionsVerification AOptions);
