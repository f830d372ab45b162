#pragma once
// Rooms, matched by name; a room on no site (or a site not merged) is left out.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Salle.h"

class TFusionSalle : public TFusionTable<TypeSalle, TXiSalle> {
public:
    explicit TFusionSalle(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeSalle& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
