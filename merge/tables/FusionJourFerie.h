#pragma once
// Public holidays: a merge keeps the destination's; a conversion carries the source's (by
// first date) and has the destination regroup its holidays afterwards.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_JourFerie.h"

class TFusionJourFerie : public TFusionTable<TypeJourFerie, TXiJourFerie> {
public:
    explicit TFusionJourFerie(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeJourFerie& AArticle,
                              ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;
};
