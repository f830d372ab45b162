#pragma once
// The resources of the courses, over the weeks the destination keeps, each created through the
// destination's course service once its integrity check lets the resource serve the course; a
// resource the check refuses is an article error of the run naming it and the course.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

class TFusionRelationCoursRessource
    : public TFusionTable<TypeRelationCoursRessource, TXiRelationCoursRessource> {
public:
    explicit TFusionRelationCoursRessource(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationCoursRessource& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};

namespace fusion_relation_cours_ressource {
inline constexpr const char16_t* RS_Ressource = u"la ressource %s du cours %d";
inline constexpr const char16_t* RS_Incompatible = u"la ressource ne peut pas suivre ce cours dans la base";
} // namespace fusion_relation_cours_ressource
