#pragma once
// The room a meeting session gives a teacher: one link per teacher, session and room.

#include "merge/FusionBases.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"

class TFusionRelationSessionRencontreProfSalle
    : public TFusionTable<TypeRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle> {
public:
    explicit TFusionRelationSessionRencontreProfSalle(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationSessionRencontreProfSalle& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
