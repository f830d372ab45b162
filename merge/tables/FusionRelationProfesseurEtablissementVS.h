#pragma once
// The establishments a teacher also works in: one link per teacher and establishment.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"

class TFusionRelationProfesseurEtablissementVS
    : public TFusionTable<TypeRelationProfesseurEtablissementVS, TXiRelationProfesseurEtablissementVS> {
public:
    explicit TFusionRelationProfesseurEtablissementVS(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfesseurEtablissementVS& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
