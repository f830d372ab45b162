#pragma once
// Links between two class parts. A link the destination lacks in both directions is made only
// when the destination's class-part checks would accept it; shared or simultaneous substitute
// courses alone do not stand in its way.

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
