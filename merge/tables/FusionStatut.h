#pragma once
// Teachers' statuses: a predefined one meets the destination's status of its origin, else
// the one of its label; a user's status the one of its label.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/people/TableBrv_Statut.h"

class TFusionStatut : public TFusionListePredefinie<TypeStatut, TXiStatut> {
public:
    explicit TFusionStatut(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeStatut& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
