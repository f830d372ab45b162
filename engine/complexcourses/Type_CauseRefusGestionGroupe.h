#pragma once
// Why a pupil cannot be added to a group, and the code of the group-integrity service for it.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeCauseRefusAjoutEleveGroupe : uint8_t {
    craeg_EleveSansClasse,
    craeg_EleveOccupe,
    craeg_PasUnicitePartieDeClasse,
    craeg_CreationPartiePasAutorisee,
    craeg_CreationPartieInterditeCC,
    craeg_ClasseEntiereEleveDansGroupe,
    craeg_CoursSubstituts,
    craeg_PresenceNotes,
    craeg_Exception,
    craeg_Autre
};
TLX_ENUM(TypeCauseRefusAjoutEleveGroupe, craeg_EleveSansClasse, craeg_EleveOccupe, craeg_PasUnicitePartieDeClasse,
         craeg_CreationPartiePasAutorisee, craeg_CreationPartieInterditeCC, craeg_ClasseEntiereEleveDansGroupe,
         craeg_CoursSubstituts, craeg_PresenceNotes, craeg_Exception, craeg_Autre)

// Each cause is its own code, but substitute courses (and any value out of the enumeration),
// which the integrity service knows as 12.
int32_t ConvertirCauseRefusAjoutEleveGroupe(TypeCauseRefusAjoutEleveGroupe ACause);
