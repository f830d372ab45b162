#pragma once
// Links between two class parts. A link the destination lacks in both directions is made only
// when the destination's class-part checks would accept it; shared or simultaneous substitute
// courses alone do not stand in its way. A link they refuse is an article error of the run
// naming both parts and why.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

class TFusionRelationPartiesDeClasse
    : public TFusionTable<TypeRelationPartiesDeClasse, TXiRelationPartiesDeClasse> {
public:
    explicit TFusionRelationPartiesDeClasse(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationPartiesDeClasse& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // The cause the class-part checks give for substitute courses in common or at the same time.
    static constexpr int32_t cCauseSubstituts = 0x40;
};

namespace fusion_relation_parties_de_classe {
inline constexpr const char16_t* RS_Lien = u"le lien entre les parties %s et %s";
inline constexpr const char16_t* RS_GroupeCommun = u"elles sont dans un même groupe";
inline constexpr const char16_t* RS_CoursCommuns = u"elles ont des cours en commun";
inline constexpr const char16_t* RS_CoursSimultanes = u"elles ont des cours au même moment";
inline constexpr const char16_t* RS_Cause = u"la base le refuse (cause %d)";
} // namespace fusion_relation_parties_de_classe
