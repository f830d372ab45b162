#pragma once
// Who made a text-message template: the user, or one of the predefined templates (to guardians
// about an absence, an open absence, a missed course, a lateness; the welcome message for
// teachers).

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeOrigineCreationSMSType : uint8_t {
    OCSMST_Utilisateur,
    OCSMST_Pre_RespAbsenceEleve,
    OCSMST_Pre_RespAbsenceEleveOuverte,
    OCSMST_Pre_RespCoursManqueEleve,
    OCSMST_Pre_RespRetardEleve,
    OCSMST_Expl_ProfBonneRentree
};
TLX_ENUM(TypeOrigineCreationSMSType, OCSMST_Utilisateur, OCSMST_Pre_RespAbsenceEleve,
         OCSMST_Pre_RespAbsenceEleveOuverte, OCSMST_Pre_RespCoursManqueEleve, OCSMST_Pre_RespRetardEleve,
         OCSMST_Expl_ProfBonneRentree)

// The value's ordinal; a byte outside the enumeration raises ERangeError "Valeur hors limites".
int32_t OrdinalOrigineCreationSMSType(TypeOrigineCreationSMSType AValeur);
