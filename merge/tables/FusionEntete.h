#pragma once
// Letter headers, matched by label; the principal header meets the destination's principal one
// whatever their labels, and a conversion gives it the source's content under its own
// identifier.

#include "merge/FusionBases.h"
#include "tables/establishment/TableBrv_Entete.h"

class TFusionEntete : public TFusionTable<TypeEnteteCP, TXiEntete> {
public:
    explicit TFusionEntete(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeEnteteCP& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
