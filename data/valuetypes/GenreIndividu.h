#pragma once
// The kind of a person of the establishment's staff: with an article number it names that
// person in the table of its kind (the base's genre association gives the table; the
// administration has none).

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreIndividu : uint8_t {
    tGI_Administratif,
    tGI_Inspecteur,
    tGI_Personnel,
    tGI_Professeur,
    tGI_ProfesseurHistorique,
    tGI_PersonnelHistorique
};
TLX_ENUM(TypeGenreIndividu, tGI_Administratif, tGI_Inspecteur, tGI_Personnel, tGI_Professeur,
         tGI_ProfesseurHistorique, tGI_PersonnelHistorique)
