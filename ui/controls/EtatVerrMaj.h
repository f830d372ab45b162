#pragma once
// Whether Caps Lock is on. Qt tells no keyboard state: the keyboard's Caps Lock light where
// the system shows it (Linux: /sys/class/leds/*::capslock), else the state inferred from the
// letters typed in the application (an upper-case letter without Shift, or a lower-case one
// with it) and from the Caps Lock key itself. While the key is held down the state reads off,
// as the warning label wants it: on only once the key is released with the state toggled on.

#include <functional>

bool VerrMajActive();

// For tests: the reader that VerrMajActive asks instead (empty: the system's again).
using TLecteurVerrMaj = std::function<bool()>;
void DefinirLecteurVerrMaj(TLecteurVerrMaj ALecteur);
