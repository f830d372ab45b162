#pragma once
// The merger of the resources' optimisation preferences: found by resource, else created.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"

class TFusionPrefsOptim : public TFusionTable<TypePrefsOptim, TXiPrefsOptim> {
public:
    explicit TFusionPrefsOptim(TypeModesFusion AModesFusion) : TFusionTable(AModesFusion) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePrefsOptim& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
