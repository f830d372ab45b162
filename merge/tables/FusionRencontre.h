#pragma once
// Parent meetings, always created (even beside a meeting of the same pupil and teacher in the
// session): place, duration, state and wishes copied.

#include "merge/FusionBases.h"
#include "tables/meetings/TableBrv_Rencontre.h"

class TFusionRencontre : public TFusionTable<TypeRencontre, TXiRencontre> {
public:
    explicit TFusionRencontre(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRencontre& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
