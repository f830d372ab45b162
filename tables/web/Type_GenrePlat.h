#pragma once
// The kind of dish of a food on the published canteen menus, and its display text.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

// Scoped: "Entree" names a parameter direction elsewhere.
enum class TypeGenrePlat : uint8_t { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
TLX_ENUM(TypeGenrePlat, TypeGenrePlat::Entree, TypeGenrePlat::PlatPrincipal, TypeGenrePlat::Accompagnement,
         TypeGenrePlat::Boisson, TypeGenrePlat::Dessert, TypeGenrePlat::Fromage)

// "Entrée", "Plat principal", ...; empty for a value outside the enumeration.
String LibelleGenrePlat(TypeGenrePlat AGenre);
