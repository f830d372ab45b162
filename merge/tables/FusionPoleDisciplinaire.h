#pragma once
// Subject departments, matched by label; the empty department and the examples meet the
// destination's of their origin. A coordinator who was not merged leaves the department out.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"

class TFusionPoleDisciplinaire : public TFusionListePredefinie<TypePoleDisciplinaire, TXiPoleDisciplinaire> {
public:
    explicit TFusionPoleDisciplinaire(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePoleDisciplinaire& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
