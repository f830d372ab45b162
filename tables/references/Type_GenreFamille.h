#pragma once
// The kinds of element that families classify; the base's schema associates each with the
// table of its elements (FAM_Aucun with none).

#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreFamille : uint8_t {
    FAM_Aucun,
    FAM_Classe,
    FAM_Eleve,
    FAM_Matiere,
    FAM_Professeur,
    FAM_Groupe,
    FAM_Salle,
    FAM_Cours
};
TLX_ENUM(TypeGenreFamille, FAM_Aucun, FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Professeur, FAM_Groupe, FAM_Salle,
         FAM_Cours)
using TypeGenresFamille = TSet<TypeGenreFamille>;
