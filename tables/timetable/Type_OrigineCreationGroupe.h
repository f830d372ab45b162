#pragma once
// How a group came to exist: made by a user, the reserved empty group, or the group that keeps
// the marks product's marks for history.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeOrigineCreationGroupe : uint8_t { OCGr_Utilisateur, OCGr_Vide, OCGr_Hist_ConservationNotesVA };
TLX_ENUM(TypeOrigineCreationGroupe, OCGr_Utilisateur, OCGr_Vide, OCGr_Hist_ConservationNotesVA)
