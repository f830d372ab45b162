#pragma once
// Forecast courses, of a service that carries hours or of an alignment: the compositions'
// lengths fitted to the destination's places and those that then agree added up; a course of
// no weekly duration is left out. A service's course meets the destination's course of the
// service, else that of the service's alignment; an alignment's course that of the alignment.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"

class TFusionCoursPrevisionnel : public TFusionTable<TypeCoursPrevisionnel, TXiCoursPrevisionnel> {
public:
    explicit TFusionCoursPrevisionnel(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCoursPrevisionnel& AArticle,
                              ComPtr<IErreur>& AErreur) override;

private:
    // The destination course the record meets; 0 when none.
    uint32_t CoursExistant(const TypeCoursPrevisionnel& ACours) const;
};
