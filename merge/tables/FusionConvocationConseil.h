#pragma once
// The people convoked to a council: its president and the other staff members through the
// staff table, pupils, guardians. A convocation of another kind is left out.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"

class TFusionConvocationConseil : public TFusionTable<TypeConvocationConseil, TXiConvocationConseil> {
public:
    explicit TFusionConvocationConseil(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeConvocationConseil& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
