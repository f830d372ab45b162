#pragma once
// Teaching modalities, matched by code; a predefined modality meets the destination's of its
// origin, which a conversion then rewrites with the source's record. The link to the national
// list's mirror is dropped in a merge (the mirrors are the destination's own) and translated in
// a conversion, where a modality whose mirror was not carried over is left out.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/timetable/TableBrv_Modalite.h"

class TFusionModalite : public TFusionListePredefinie<TypeModalite, TXiModalite> {
public:
    explicit TFusionModalite(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeModalite& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
