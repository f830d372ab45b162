#pragma once
// Sub-families, matched by family and name; one whose family did not come in is left out.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_SousFamille.h"

class TFusionSousFamille : public TFusionTable<TypeSousFamille, TXiSousFamille> {
public:
    explicit TFusionSousFamille(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeSousFamille& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
