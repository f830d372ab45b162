#pragma once
// The directory of establishments, matched by establishment number (RNE); entries without one
// meet the destination's first entry without one.

#include "merge/FusionBases.h"
#include "tables/establishment/TableBrv_Etablissement.h"

class TFusionEtablissement : public TFusionTable<TypeEtablissement, TXiEtablissement> {
public:
    explicit TFusionEtablissement(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeEtablissement& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
