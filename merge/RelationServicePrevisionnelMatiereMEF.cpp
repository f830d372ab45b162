#include "merge/RelationServicePrevisionnelMatiereMEF.h"

#include "merge/ClassePrev.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

void TRelationServicePrevisionnelMatiereMEF::EnsembleRelationsDeServicePrevNumeroParAncetre(
    uint32_t ANumeroService, TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    auto* services = TClassePrev::Table<TXiServicePrevisionnel>();
    auto* liens = TClassePrev::Table<TXiRelationServicePrevisionnelMatiereMEF>();
    if (!services || !liens || !services->Existe(ANumeroService)) return;
    const uint32_t racine = services->NumeroServiceRacine(ANumeroService);
    if (racine == 0) return;
    TypeRelationServicePrevisionnelMatiereMEF lien{};
    for (uint32_t numero : liens->NumerosLiensDuServicePrev(racine))
        if (liens->TryLireArticle(numero, lien)) AEnsemble.Add(lien.NumeroRelationMatiereMEF);
}

void TRelationServicePrevisionnelMatiereMEF::EnsembleMEFsDeServicePrevNumeroParAncetre(
    uint32_t ANumeroService, TypeEnsembleCardinal& AEnsemble) {
    TypeEnsembleCardinal relations;
    EnsembleRelationsDeServicePrevNumeroParAncetre(ANumeroService, relations);
    AEnsemble.Clear();
    auto* relationsMEF = TClassePrev::Table<TXiRelationMatiereMEF>();
    if (!relationsMEF) return;
    TypeRelationMatiereMEF relation{};
    for (uint32_t numero : relations)
        if (relationsMEF->TryLireArticle(numero, relation)) AEnsemble.Add(relation.NumeroMEF);
}
