#pragma once
// The link of an article to its mirror of the national administration's data, which the
// mirror tables' own merge may not have carried over: without a translation a merge drops the
// link (the destination keeps its own mirrors) and a conversion leaves the article out.

#include "merge/FusionBases.h"

namespace fusion_miroir_gep {
// False: the article is to be left out.
inline bool TranslaterMiroir(const TFusionTable_& AFusion, TClassXiCS AClasseMiroir, uint32_t& ANumero) {
    if (AFusion.FusionBases()->TranslaterCle(AClasseMiroir, ANumero, false)) return true;
    if (AFusion.ParametresFusion()->ModeEnCours() == MF_Conversion) return false;
    ANumero = 0;
    return true;
}
} // namespace fusion_miroir_gep
