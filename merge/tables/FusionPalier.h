#pragma once
// Stages of the competence reference, met by label, code, order and then national identifier.

#include "merge/FusionBases.h"
#include "tables/competences/TableBrv_Palier.h"

class TFusionPalier : public TFusionTable<TypePalier, TXiPalier> {
public:
    explicit TFusionPalier(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePalier& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
