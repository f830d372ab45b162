#pragma once
// The rounding rules of a mark (Notes.h gives one routine per rule). The name is shared with
// the general rounding modes of the mathematics helpers: this one lives in the namespace of
// its unit.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

namespace Type_Arrondi {
enum TypeArrondi : uint8_t {
    PasDArrondi,
    DemiPointSuperieur,
    PointSuperieur,
    DixiemePointSuperieur,
    DemiPointLePlusProche,
    PointLePlusProche,
    DixiemePointLePlusProche
};
} // namespace Type_Arrondi

TLX_ENUM(Type_Arrondi::TypeArrondi, Type_Arrondi::PasDArrondi, Type_Arrondi::DemiPointSuperieur,
         Type_Arrondi::PointSuperieur, Type_Arrondi::DixiemePointSuperieur, Type_Arrondi::DemiPointLePlusProche,
         Type_Arrondi::PointLePlusProche, Type_Arrondi::DixiemePointLePlusProche)
