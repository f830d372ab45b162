#pragma once
// Wishes, unavailabilities and priorities of teachers, classes, rooms and courses, written
// through the destination's availability service with their places and weeks converted by the
// engine. A room inside a room group of the destination takes none (its group's count).

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

class TFusionDisponibilite : public TFusionTable<TypeDisponibilite, TXiDisponibilite> {
public:
    explicit TFusionDisponibilite(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeDisponibilite& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
