#pragma once
// Families of resources, matched by name; a family found keeps the kinds of element it
// accepts in the destination.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Famille.h"

class TFusionFamille : public TFusionTable<TypeFamille, TXiFamille> {
public:
    explicit TFusionFamille(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeFamille& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
