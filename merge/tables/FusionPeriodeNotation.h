#pragma once
// Grading periods, matched by label; the terms, semesters, year and exam periods meet the
// destination's of their origin. A period created comes with the source's dates.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"

class TFusionPeriodeNotation : public TFusionListePredefinie<TypePeriodeNotation, TXiPeriodeNotation> {
public:
    explicit TFusionPeriodeNotation(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePeriodeNotation& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
