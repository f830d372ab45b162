#pragma once
// The courses, each created anew in the destination through its course service and rewritten
// for the destination grid: durations and places converted, placed courses taken out of the
// timetable with the place they are to get back recorded in the run's record (the driver
// places them again once every table is merged), children cut to their father's length,
// identifiers moved above the destination's, weeks brought into the destination's year or
// period. The father link is cleared here and rebuilt by the father-child links' merger.
//
// The walk goes by status, then simple courses, fathers and children, children by father, so
// that a child's father is known before the child.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Cours.h"

class TFusionCours : public TFusionTable<TypeCours, TXiCours> {
public:
    explicit TFusionCours(TypeModesFusion AModes) : TFusionTable(AModes) {}

    TIndexXi* GetIndexParcours() override;
    // Merged courses' identifiers start above the destination's highest one at this point.
    void PreparerFusion(ComPtr<IErreur>& AErreur) override;
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCours& AArticle,
                              ComPtr<IErreur>& AErreur) override;

private:
    // A class-council course's place and duration in the destination session; unplaced
    // (cPlaceSessionHorsGrille, EnEchec) when its session has no destination place for it.
    void ConvertirCoursConseil(uint32_t ANumeroSrc, TypeCours& ACours);
};
