#pragma once
// How the optimisation of the timetable should arrange the days of a resource, with the
// labels shown for each choice.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypePrefAmenagementOptim : uint8_t { paoAucune, paoMatin, paoAprem, paoRepartir, paoCondenser };
TLX_ENUM(TypePrefAmenagementOptim, paoAucune, paoMatin, paoAprem, paoRepartir, paoCondenser)

// Indexed by TypePrefAmenagementOptim.
inline constexpr const char16_t* LibellesPrefAmenagementOptim[] = {
    u"Aucune", u"Finir tôt", u"Commencer tard", u"Equilibrer les journées", u"Regrouper les journées"};
