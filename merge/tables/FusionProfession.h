#pragma once
// Guardians' professions, matched by long label.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Profession.h"

class TFusionProfession : public TFusionTable<TypeProfession, TXiProfession> {
public:
    explicit TFusionProfession(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeProfession& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
