#pragma once
// Towns, told apart by their department: the destination's town of the same label (written
// with either apostrophe) in the same department (or without one, for a town without). A town
// whose department did not come in is left out.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Ville.h"

class TFusionVille : public TFusionTable<TypeVille, TXiVille> {
public:
    explicit TFusionVille(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeVille& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
