#pragma once
// Father-son relations of forecast teachers, matched by father and son; a father is attached to
// no subject alignment itself. After the table, through the forecast services: services
// attached to an alignment without carrying hours are detached, subject alignments without
// services and alignments without subjects deleted, and each forecast teacher given the
// weighted duration of its alignment's course, or deleted when it has neither alignment nor
// sons.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"

class TBaseXiBrv;

class TFusionRelationProfesseurPrevisionnel
    : public TFusionTable<TypeRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel> {
public:
    explicit TFusionRelationProfesseurPrevisionnel(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationProfesseurPrevisionnel& AArticle,
                              ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;

private:
    void NettoyerAlignements(TBaseXiBrv* ADest);
    void AjusterProfesseurs(TBaseXiBrv* ADest);
};
