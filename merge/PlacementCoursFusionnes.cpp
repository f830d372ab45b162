#include "merge/PlacementCoursFusionnes.h"

#include "merge/CustomFusionBasesTlx.h"

void PlacerCoursFusionnes(TCustomFusionBasesTlx& /*AFusion*/) {}
