#pragma once
// Service modalities, matched by label; the predefined ones meet the destination's of their
// origin.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/references/TableBrv_ModaliteService.h"

class TFusionModaliteService : public TFusionListePredefinie<TypeModaliteService, TXiModaliteService> {
public:
    explicit TFusionModaliteService(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeModaliteService& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
