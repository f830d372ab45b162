#pragma once
// Assignment modalities, matched by label; the predefined ones meet the destination's of their
// origin.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"

class TFusionModaliteAffectation
    : public TFusionListePredefinie<TypeModaliteAffectation, TXiModaliteAffectation> {
public:
    explicit TFusionModaliteAffectation(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeModaliteAffectation& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
