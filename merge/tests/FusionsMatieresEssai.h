#pragma once
// The mergers of subjects and the lists courses point to (families, modalities, weightings,
// course labels, course tags, saved week selections) registered on a run.

#include "merge/tables/FusionEtiquetteCours.h"
#include "merge/tables/FusionLibelleCours.h"
#include "merge/tables/FusionMatiere.h"
#include "merge/tables/FusionMetaMatiere.h"
#include "merge/tables/FusionModalite.h"
#include "merge/tables/FusionPonderation.h"
#include "merge/tables/FusionPreselectionSemaine.h"

inline void AjouterFusionsMatieresEssai(TFusionBases& AFusion) {
    const TypeModesFusion modes{MF_Fusion, MF_Conversion};
    AFusion.AjouterFusionTable(new TFusionMatiere(modes));
    AFusion.AjouterFusionTable(new TFusionMetaMatiere(modes));
    AFusion.AjouterFusionTable(new TFusionModalite(modes));
    AFusion.AjouterFusionTable(new TFusionPonderation(modes));
    AFusion.AjouterFusionTable(new TFusionLibelleCours(modes));
    AFusion.AjouterFusionTable(new TFusionEtiquetteCours(modes));
    AFusion.AjouterFusionTable(new TFusionPreselectionSemaine(modes));
}
