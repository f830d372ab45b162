#pragma once
// Cancellations of courses, merged only when the run asks for absences: one per course and
// cause. The destination's cancellation of the same course and cause keeps its own weeks;
// a new one is made through the destination's cancellation service, its weeks brought into
// the destination's year.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

class TFusionAnnulationCours : public TFusionTable<TypeAnnulationCours, TXiAnnulationCours> {
public:
    explicit TFusionAnnulationCours(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeAnnulationCours& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
