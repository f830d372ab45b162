#pragma once
// The merger of the subject constraints of classes (two subjects that may not follow each
// other, or a maximum of hours): found by class, subjects and kind, else created; the maximum
// of hours converted to the destination's places.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"

class TFusionContrainteMatiereClasse
    : public TFusionTable<TypeContrainteMatiereClasse, TXiContrainteMatiereClasse> {
public:
    explicit TFusionContrainteMatiereClasse(TypeModesFusion AModesFusion) : TFusionTable(AModesFusion) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeContrainteMatiereClasse& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
