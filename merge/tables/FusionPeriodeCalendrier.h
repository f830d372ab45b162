#pragma once
// Calendar periods, met by weeks and label; the predefined whole-year period meets the
// destination's whatever its label. A merge needs both bases to hold the same periods, closed
// alike, unless either has fewer than two.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

class TFusionPeriodeCalendrier : public TFusionTable<TypePeriodeCalendrier, TXiPeriodeCalendrier> {
public:
    explicit TFusionPeriodeCalendrier(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void TesterConformite(ComPtr<IErreur>& AErreur) override;
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePeriodeCalendrier& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // A merge the bases' calendars forbid: the message shown to the user, and as the error.
    static void RefuserFusion(const String& AMessage, ComPtr<IErreur>& AErreur);
};
