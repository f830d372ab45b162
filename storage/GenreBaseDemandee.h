#pragma once
// The kinds of base a client asks the server for: the published one, last year's, an archive
// or a backup.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreBaseDemandee : uint8_t {
    GBD_Nul,
    GBD_BasePubliee,
    GBD_BaseAnneePrecedente,
    GBD_BaseArchive,
    GBD_BaseSauvegarde
};
TLX_ENUM(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive,
         GBD_BaseSauvegarde)
