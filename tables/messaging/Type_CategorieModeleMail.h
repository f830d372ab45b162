#pragma once
// The categories of mail templates and the checked conversion of a category to the integer that
// a template's row keeps.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeCategorieModeleMail : uint8_t {
    CMM_FicheCours,
    CMM_FicheAbsences,
    CMM_FicheConseils,
    CMM_FicheCoursSemaine,
    CMM_Divers
};
TLX_ENUM(TypeCategorieModeleMail, CMM_FicheCours, CMM_FicheAbsences, CMM_FicheConseils, CMM_FicheCoursSemaine,
         CMM_Divers)

// The category's ordinal; ERangeError "Valeur hors limites" outside the enumeration.
int32_t CategorieEnEntier(TypeCategorieModeleMail ACategorie);
