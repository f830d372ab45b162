#pragma once
// Teachers kept out of a class's restricted teaching team: one row per teacher and class.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"

class TFusionHorsEquipePedagogiqueRestreinte
    : public TFusionTable<TypeHorsEquipePedagogiqueRestreinte, TXiHorsEquipePedagogiqueRestreinte> {
public:
    explicit TFusionHorsEquipePedagogiqueRestreinte(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeHorsEquipePedagogiqueRestreinte& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
