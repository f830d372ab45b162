#pragma once
// The national administration's teachers, matched by establishment and individual number;
// the discipline follows fusion_miroir_gep.

#include "merge/FusionBases.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"

class TFusionProfesseurGEP : public TFusionTable<TypeProfesseurGEP, TXiProfesseurGEP> {
public:
    explicit TFusionProfesseurGEP(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeProfesseurGEP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
