#pragma once
// Subjects, matched by label and code together: a subject differing in code only is another.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Matiere.h"

class TFusionMatiere : public TFusionTable<TypeMatiere, TXiMatiere> {
public:
    explicit TFusionMatiere(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeMatiere& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
