#pragma once
// The components of groups (whole classes or class parts), matched by group and component; one
// that the destination's group-integrity check refuses is left out, an article error of the run
// naming it and its group.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

class TFusionRelationGroupeComposante
    : public TFusionTable<TypeRelationGroupeComposante, TXiRelationGroupeComposante> {
public:
    explicit TFusionRelationGroupeComposante(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationGroupeComposante& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};

namespace fusion_relation_groupe_composante {
inline constexpr const char16_t* RS_Composante = u"la composante %s du groupe %s";
inline constexpr const char16_t* RS_Incompatible = u"elle ne peut pas entrer dans ce groupe dans la base";
} // namespace fusion_relation_groupe_composante
