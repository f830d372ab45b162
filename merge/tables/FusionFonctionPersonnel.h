#pragma once
// Staff members' functions: a predefined one meets the destination's function of its
// origin, else the one of its name; a user's function the one of its name.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"

class TFusionFonctionPersonnel : public TFusionTable<TypeFonctionPersonnel, TXiFonctionPersonnel> {
public:
    explicit TFusionFonctionPersonnel(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeFonctionPersonnel& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
