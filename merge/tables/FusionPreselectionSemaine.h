#pragma once
// Saved week selections, matched by label; a new one keeps the source's weeks as they are.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"

class TFusionPreselectionSemaine : public TFusionTable<TypePreselectionSemaine, TXiPreselectionSemaine> {
public:
    explicit TFusionPreselectionSemaine(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePreselectionSemaine& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
