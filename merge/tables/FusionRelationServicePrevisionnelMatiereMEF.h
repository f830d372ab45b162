#pragma once
// Links of forecast services to subject-MEF relations, matched by service and relation; only a
// root service holds links. After the table: a relation that services use but that is not an
// active leaf gets a daughter copy that takes its links, and every study code of a forecast
// class gets, through the forecast-service service, a service for each active leaf relation
// of the code that no service of the class covers.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"

class TBaseXiBrv;

class TFusionRelationServicePrevisionnelMatiereMEF
    : public TFusionTable<TypeRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF> {
public:
    explicit TFusionRelationServicePrevisionnelMatiereMEF(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationServicePrevisionnelMatiereMEF& AArticle,
                              ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;

private:
    void DetacherRelationsNonFeuilles(TBaseXiBrv* ADest);
    void CreerServicesManquants(TBaseXiBrv* ADest);
};
