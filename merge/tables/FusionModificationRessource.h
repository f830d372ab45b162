#pragma once
// The weekly dates of change of a resource's timetable, one row per resource and kind of
// change; a modification of a staff member (or of no resource) is left out.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"

class TFusionModificationRessource
    : public TFusionTable<TypeModificationRessource, TXiModificationRessource> {
public:
    explicit TFusionModificationRessource(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeModificationRessource& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
