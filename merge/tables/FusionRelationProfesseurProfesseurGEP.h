#pragma once
// The links of teachers to the national administration's teachers, matched by both; an imported
// teacher the destination already links to a teacher keeps that link alone.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"

class TFusionRelationProfesseurProfesseurGEP
    : public TFusionTable<TypeRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP> {
public:
    explicit TFusionRelationProfesseurProfesseurGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfesseurProfesseurGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
