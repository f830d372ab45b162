#pragma once
// Course tags, matched by reason; a predefined tag meets the destination's of its origin, which
// a conversion then rewrites with the source's record.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"

class TFusionEtiquetteCours : public TFusionListePredefinie<TypeEtiquetteCours, TXiEtiquetteCours> {
public:
    explicit TFusionEtiquetteCours(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeEtiquetteCours& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
