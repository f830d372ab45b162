#pragma once
// What a link of a class part of the administration's structure says: the part belongs to a
// division, or composes a group. The value also chooses the table of the link's group side.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreRelationRessourceGEP : uint8_t { tgr_ClassePartie, tgr_GroupeComposante };
TLX_ENUM(TypeGenreRelationRessourceGEP, tgr_ClassePartie, tgr_GroupeComposante)
