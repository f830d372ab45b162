#pragma once
// The national administration's services, met in their establishment by their combination
// of teacher, group, subject and modalities, then by their number; the group is a division or
// a group by the service's kind.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"

class TFusionServiceGEP : public TFusionTable<TypeServiceGEP, TXiServiceGEP> {
public:
    explicit TFusionServiceGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeServiceGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
