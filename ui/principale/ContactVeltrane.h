#pragma once
// The maker of the program and its support address: the about box shows them, the support mail
// is sent to that address.

inline constexpr const char16_t* SNomVeltrane = u"VELTRANE";
inline constexpr const char16_t* SAdresseAssistance = u"assistance@veltrane.fr";
// The other support addresses the contact knows, and the offices and distributors abroad.
inline constexpr const char16_t* SAdresseAssistanceVarenta = u"assistance.varenta@veltrane.fr";
inline constexpr const char16_t* SAdresseAssistanceStelvar = u"assistance.stelvar@veltrane.fr";
inline constexpr const char16_t* SNomVeltraneItalie = u"VELTRANE ITALIA";
inline constexpr const char16_t* SAdresseAssistanceItalie = u"assistenza@veltrane.it";
inline constexpr const char16_t* SNomDistributeurBelgique = u"QUESSEL";
inline constexpr const char16_t* SAdresseAssistanceBelgique = u"support@quessel.be";
inline constexpr const char16_t* SNomDistributeurPaysBas = u"MORVANE";
inline constexpr const char16_t* SAdresseAssistancePaysBas = u"support@morvane.nl";
