#pragma once
// National exams, matched by abbreviation and long label; the predefined series meet the
// destination's of their origin.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/references/TableBrv_ExamenScolaire.h"

class TFusionExamenScolaire : public TFusionListePredefinie<TypeExamenScolaire, TXiExamenScolaire> {
public:
    explicit TFusionExamenScolaire(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeExamenScolaire& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
