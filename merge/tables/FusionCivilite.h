#pragma once
// Civilities: a predefined one meets the destination's civility of its origin whatever
// either's label, else the one of its label; a user's civility meets the one of its label.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/references/TableBrv_Civilite.h"

class TFusionCivilite : public TFusionListePredefinie<TypeCivilite, TXiCivilite> {
public:
    explicit TFusionCivilite(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCivilite& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
