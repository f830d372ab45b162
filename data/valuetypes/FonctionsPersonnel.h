#pragma once
// The kinds of staff functions and their predefined rows (the table of staff functions).

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

// Scoped: its first value shares its name with that of the teachers' functions.
enum class TypeOrigineCreationFonctionPersonnel : uint8_t {
    OCFP_Utilisateur,
    OCFP_Professeur,
    OCFP_AssistanteSociale,
    OCFP_Proviseur,
    OCFP_Surveillant,
    OCFP_CPE
};
TLX_ENUM(TypeOrigineCreationFonctionPersonnel, TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur,
         TypeOrigineCreationFonctionPersonnel::OCFP_Professeur, TypeOrigineCreationFonctionPersonnel::OCFP_AssistanteSociale,
         TypeOrigineCreationFonctionPersonnel::OCFP_Proviseur, TypeOrigineCreationFonctionPersonnel::OCFP_Surveillant,
         TypeOrigineCreationFonctionPersonnel::OCFP_CPE)

enum TypeGenreFonctionPersonnel : uint8_t {
    FP_Aucune,
    FP_Direction,
    FP_VieScolaire,
    FP_Administratif,
    FP_Encadrement,
    FP_Autre
};
TLX_ENUM(TypeGenreFonctionPersonnel, FP_Aucune, FP_Direction, FP_VieScolaire, FP_Administratif, FP_Encadrement,
         FP_Autre)

// The order of stored layouts older than version 21: Administratif came last.
enum TypeGenreFonctionPersonnelAvant21 : uint8_t {
    FPAvant21_Aucune,
    FPAvant21_Direction,
    FPAvant21_VieScolaire,
    FPAvant21_Encadrement,
    FPAvant21_Autre,
    FPAvant21_Administratif
};
TLX_ENUM(TypeGenreFonctionPersonnelAvant21, FPAvant21_Aucune, FPAvant21_Direction, FPAvant21_VieScolaire,
         FPAvant21_Encadrement, FPAvant21_Autre, FPAvant21_Administratif)
