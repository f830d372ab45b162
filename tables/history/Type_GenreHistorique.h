#pragma once
// Whether a history entry names a current pupil, teacher or class (a row of the current
// table) or one of the past ones kept in the history lists; each value also chooses the
// table the number designates.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreEleveHistorique : uint8_t { EH_Eleve, EH_EleveHistorique };
TLX_ENUM(TypeGenreEleveHistorique, EH_Eleve, EH_EleveHistorique)

enum TypeGenreProfesseurHistorique : uint8_t { PH_Professeur, PH_ProfesseurHistorique };
TLX_ENUM(TypeGenreProfesseurHistorique, PH_Professeur, PH_ProfesseurHistorique)

enum TypeGenreClasseHistorique : uint8_t { CH_Classe, CH_ClasseHistorique };
TLX_ENUM(TypeGenreClasseHistorique, CH_Classe, CH_ClasseHistorique)
