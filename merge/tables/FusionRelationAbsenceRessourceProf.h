#pragma once
// The teachers accompanying an absence, one row per absence and teacher; an absence merged in
// pieces has no translation, so its teachers are left out.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"

class TFusionRelationAbsenceRessourceProf
    : public TFusionTable<TypeRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf> {
public:
    explicit TFusionRelationAbsenceRessourceProf(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationAbsenceRessourceProf& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
