#pragma once
// The enumerations of establishments that the establishment services exchange: the rank of an
// establishment of the base, where a base was built from, and what an establishment is used
// for.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeRangEtablissement : uint8_t { Et_Principal, Et_Secondaire };
TLX_ENUM(TypeRangEtablissement, Et_Principal, Et_Secondaire)

enum TypeOrigineConstruction : uint8_t { OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE };
TLX_ENUM(TypeOrigineConstruction, OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE)

enum TypeUtilisationEtablissement : uint8_t { UE_Eleve, UE_Accueil, UE_VSprof };
TLX_ENUM(TypeUtilisationEtablissement, UE_Eleve, UE_Accueil, UE_VSprof)
using TypeUtilisationsEtablissement = TSet<TypeUtilisationEtablissement>;
