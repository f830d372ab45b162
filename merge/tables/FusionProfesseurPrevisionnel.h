#pragma once
// Forecast teachers: always new ones; one whose subject alignment did not come in is left out.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"

class TFusionProfesseurPrevisionnel : public TFusionTable<TypeProfesseurPrevisionnel, TXiProfesseurPrevisionnel> {
public:
    explicit TFusionProfesseurPrevisionnel(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeProfesseurPrevisionnel& AArticle, ComPtr<IErreur>& AErreur) override;
};
