#pragma once
// Precisions of rights, one per right, holder and object: the holder (a user group, a user, a
// teacher profile, a teacher) and the object (a course, a room) are translated through the
// tables of their kinds; any other kind leaves the precision out.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_PrecisionDroit.h"

class TFusionPrecisionDroit : public TFusionTable<TypePrecisionDroit, TXiPrecisionDroit> {
public:
    explicit TFusionPrecisionDroit(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePrecisionDroit& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
