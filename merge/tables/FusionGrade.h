#pragma once
// Teachers' grades: a predefined one meets the destination's grade of its origin, else the
// one of its label; a user's grade the one of its label.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/people/TableBrv_Grade.h"

class TFusionGrade : public TFusionListePredefinie<TypeGrade, TXiGrade> {
public:
    explicit TFusionGrade(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeGrade& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
