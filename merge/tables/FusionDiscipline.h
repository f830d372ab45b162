#pragma once
// Disciplines, matched by short name; the link to the national mirror follows fusion_miroir_gep.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_Discipline.h"

class TFusionDiscipline : public TFusionTable<TypeDiscipline, TXiDiscipline> {
public:
    explicit TFusionDiscipline(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeDiscipline& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
