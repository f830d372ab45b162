#pragma once
// The maker of the program and its support address: the about box shows them, the support mail
// is sent to that address.

inline constexpr const char16_t* SNomVeltrane = u"VELTRANE";
inline constexpr const char16_t* SAdresseAssistance = u"assistance@veltrane.fr";
