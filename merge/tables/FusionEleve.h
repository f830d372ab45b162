#pragma once
// Pupils, recognised in the destination by national number, then by names and birth date
// (a criterion that finds several pupils finds none, and the pupil is created); a pupil
// found keeps its destination record. A pupil without a merged exit regime is left out. The
// links to the national administration's pupil and division fall back to none in a merge
// and leave the pupil out of a conversion.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_Eleve.h"

class TFusionEleve : public TFusionTable<TypeEleve, TXiEleve> {
public:
    explicit TFusionEleve(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeEleve& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // The identification criteria tried for a pupil.
    static uint16_t CriteresIdentification(const TypeEleve& AEleve);
};
