#pragma once
// Reasons of absences: a predefined reason meets the destination's of the same origin, a
// user's reason the one of the same label; a conversion writes the source's record over the
// reason found.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

class TFusionMotifAbsenceRessource
    : public TFusionTable<TypeMotifAbsenceRessource, TXiMotifAbsenceRessource> {
public:
    explicit TFusionMotifAbsenceRessource(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMotifAbsenceRessource& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
