#pragma once
// Subject-MEF relations, matched on their content (MEF, subject, election modality, weighting and
// establishment durations) and their standing as a root or a daughter, each destination relation
// taken by one source relation at most; a deactivated match is reactivated by an active source
// relation. The tree is rebuilt by the mother-daughter pairs' merger: a relation comes in without
// its mother, a root pointing to itself.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <memory>

class TArrayOfNumero;

class TFusionRelationMatiereMEF : public TFusionTable<TypeRelationMatiereMEF, TXiRelationMatiereMEF> {
public:
    explicit TFusionRelationMatiereMEF(TypeModesFusion AModes);
    ~TFusionRelationMatiereMEF() override;

    void PreparerFusion(ComPtr<IErreur>& AErreur) override;
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationMatiereMEF& AArticle,
                              ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;

private:
    // The first destination relation of the same content and standing not yet taken; 0 when none.
    uint32_t ChercherCorrespondante(const TypeRelationMatiereMEF& ARelation, bool ARacine);

    // The destination relations taken during the pass, also in the run's record when it has one.
    std::unique_ptr<TArrayOfNumero> FUtilisees;
};
