#pragma once
// The teachers of subject departments, matched by department and teacher.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"

class TFusionRelationProfPoleDisciplinaire
    : public TFusionTable<TypeRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire> {
public:
    explicit TFusionRelationProfPoleDisciplinaire(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfPoleDisciplinaire& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
