#pragma once
// The maker of the program and its support address: the about box shows them, the support mail
// is sent to that address.

inline constexpr const char16_t* SNomVeltrane = u"VELTRANE";
inline constexpr const char16_t* SAdresseAssistance = u"assistance@veltrane.fr";
// The office and distributors abroad. Their support addresses are not known here: an address
// nobody gave is never shown, so a click cannot mail a stranger; the head office's one address
// answers for each of its products.
inline constexpr const char16_t* SNomVeltraneItalie = u"VELTRANE ITALIA";
inline constexpr const char16_t* SNomDistributeurBelgique = u"QUESSEL";
inline constexpr const char16_t* SNomDistributeurPaysBas = u"MORVANE";
