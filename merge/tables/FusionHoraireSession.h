#pragma once
// The displayed hours of a council session, one per place of the day and position; the places
// are the session's own and come unconverted.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_HoraireSession.h"

class TFusionHoraireSession : public TFusionTable<TypeHoraireSession, TXiHoraireSession> {
public:
    explicit TFusionHoraireSession(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeHoraireSession& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
