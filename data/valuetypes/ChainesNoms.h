#pragma once
// Two text routines of the names of resources.

#include "foundation/rtl/String.h"

#include <cstdint>

// The two trimmed texts differ under the user locale's comparison that ignores case and
// accents.
bool ChainesDifferentes(StringView A, StringView B);
// ABase without a final "_" and digits, cut to ALongueurMax - ALargeur - 1 characters, then
// "_" and ANumero on ALargeur digits ("Groupe_12", 10, 3, 2 gives "Groupe_03"). When the
// number does not fit in the width, or the width leaves no room, ABase + "_ERREUR" cut to
// ALongueurMax characters.
String NomAvecSuffixeNumerique(const String& ABase, int32_t ALongueurMax, int32_t ANumero, int32_t ALargeur);
