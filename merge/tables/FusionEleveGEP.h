#pragma once
// The national administration's pupils, matched by name, first name and birth date. The
// link to remembered contact details stays behind; the links to other mirrors and to the
// regime and status lists follow fusion_miroir_gep, and a pupil without exit regime takes the
// destination's default one outside a conversion.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"

class TFusionEleveGEP : public TFusionTable<TypeEleveGEP, TXiEleveGEP> {
public:
    explicit TFusionEleveGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeEleveGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
