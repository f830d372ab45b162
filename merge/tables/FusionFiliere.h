#pragma once
// Pathways, matched by kind and short label; the predefined pathways meet the destination's of
// their origin.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/timetable/TableBrv_Filiere.h"

class TFusionFiliere : public TFusionListePredefinie<TypeFiliere, TXiFiliere> {
public:
    explicit TFusionFiliere(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeFiliere& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
