#pragma once
// Which period an alternation covers in which calendar. A merge keeps only the relations of
// alternations that cover the same weeks in both bases; a conversion gives up the destination's
// whole-year, calendar-free relation of a weekly or fortnightly pattern that the source ties
// to a period. Afterwards every destination alternation covers exactly the weeks of its
// periods (none for one without a code).

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

class TFusionRelationAlternancePeriodeCalendrierCalendrier
    : public TFusionTable<TypeRelationAlternancePeriodeCalendrierCalendrier,
                          TXiRelationAlternancePeriodeCalendrierCalendrier> {
public:
    explicit TFusionRelationAlternancePeriodeCalendrierCalendrier(TypeModesFusion AModes)
        : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc,
                              const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle,
                              ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;
};
