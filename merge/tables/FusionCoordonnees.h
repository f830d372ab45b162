#pragma once
// Addresses: each source address becomes a destination address of its own, never shared with
// one of the same content.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Coordonnees.h"

class TFusionCoordonnees : public TFusionTable<TypeCoordonnees, TXiCoordonnees> {
public:
    explicit TFusionCoordonnees(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCoordonnees& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
