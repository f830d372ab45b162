#pragma once
// Levels, matched by label; the seven predefined levels meet the destination's of their origin.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/references/TableBrv_Niveau.h"

class TFusionNiveau : public TFusionListePredefinie<TypeNiveau, TXiNiveau> {
public:
    explicit TFusionNiveau(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeNiveau& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
