#pragma once
// Staff rights profiles, matched by label, the predefined one like any other; a profile found
// keeps its own rights.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"

class TFusionAutorisationPersonnel
    : public TFusionTable<TypeAutorisationPersonnel, TXiAutorisationPersonnel> {
public:
    explicit TFusionAutorisationPersonnel(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeAutorisationPersonnel& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
