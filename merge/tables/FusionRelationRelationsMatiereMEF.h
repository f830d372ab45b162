#pragma once
// The mother-daughter pairs of subject-MEF relations, matched by daughter; each pair points its
// daughter back to its mother. At the end, the forecast structures lose their links to the
// relations no longer fit for them.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"

class TFusionRelationRelationsMatiereMEF
    : public TFusionTable<TypeRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF> {
public:
    explicit TFusionRelationRelationsMatiereMEF(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationRelationsMatiereMEF& AArticle,
                              ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;
};
