#pragma once
// Calendars, the bases' divisions of the year. The conformity test decides whether the two
// divisions can meet, and when one base has none it chooses how the other mergers treat
// weeks:
//
//     destination  source   run
//     n calendars  n        every source calendar found by model and label
//     none         one      cfAvecPeriode: the source's division is carried over
//     none         several  refused
//     some         none     cfDansPeriode: the source goes into one period
//
// A carried division is matched by rank; otherwise a calendar is only met, never created.
// Once the source's division is carried, the destination's classes and courses that had no
// calendar take its first one.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Calendrier.h"

class TCustomFusionBasesTlx;

class TFusionCalendrier : public TFusionTable<TypeCalendrier, TXiCalendrier> {
public:
    explicit TFusionCalendrier(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void TesterConformite(ComPtr<IErreur>& AErreur) override;
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCalendrier& AArticle,
                              ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;

private:
    TCustomFusionBasesTlx* FusionTlx() const;
    bool AvecPeriode() const;
};
