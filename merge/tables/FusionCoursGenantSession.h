#pragma once
// The courses that hinder a council session: one link per session and course; a link the
// destination already holds keeps its priority.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"

class TFusionCoursGenantSession : public TFusionTable<TypeCoursGenantSession, TXiCoursGenantSession> {
public:
    explicit TFusionCoursGenantSession(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCoursGenantSession& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
