#pragma once
// The availabilities of a meeting session's session, teachers, guardians and meetings, one per
// session and element; one the destination already holds keeps its own unavailable places.
// An availability of an element of no kind is left out.

#include "merge/FusionBases.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"

class TFusionDisponibiliteRencontre
    : public TFusionTable<TypeDisponibiliteRencontre, TXiDisponibiliteRencontre> {
public:
    explicit TFusionDisponibiliteRencontre(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeDisponibiliteRencontre& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
