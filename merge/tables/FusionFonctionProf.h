#pragma once
// Teachers' functions: a predefined one meets the destination's function of its origin,
// else the one of its label; a user's function the one of its label.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/people/TableBrv_FonctionProf.h"

class TFusionFonctionProf : public TFusionListePredefinie<TypeFonctionProf, TXiFonctionProf> {
public:
    explicit TFusionFonctionProf(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeFonctionProf& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
