#pragma once
// The links of pupils to their guardians. A legal guardian's link meets the destination's
// link of the same pair, else the pupil's link of the same legal rank, which then stays as it
// is: a pupil's legal guardian already in the destination is not replaced.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"

class TFusionRelationEleveResponsable
    : public TFusionTable<TypeRelationEleveResponsable, TXiRelationEleveResponsable> {
public:
    explicit TFusionRelationEleveResponsable(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationEleveResponsable& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
