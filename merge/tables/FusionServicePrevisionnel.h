#pragma once
// Forecast services, matched on their whole content (kind, class, subject, discipline,
// durations fitted to the destination's places, weighting, election modality), each
// destination service taken by one source service at most; groupings first, then fathers
// before their sons. A root comes in as its own father, a son under its father's translation
// (left out without it), counted in its father's sons and deactivated as its father is.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

class TArrayOfNumero;

class TFusionServicePrevisionnel : public TFusionTable<TypeServicePrevisionnel, TXiServicePrevisionnel> {
public:
    explicit TFusionServicePrevisionnel(TypeModesFusion AModes) : TFusionTable(AModes) {}

    TIndexXi* GetIndexParcours() override;
    void PreparerFusion(ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeServicePrevisionnel& AArticle,
                              ComPtr<IErreur>& AErreur) override;

private:
    // The destination services already taken in this pass (the run's scratch).
    TArrayOfNumero* ServicesUtilises() const;
    // The first destination service equal in content and not yet taken; 0 when none.
    uint32_t ServiceIdentique(const TypeServicePrevisionnel& AService) const;
};
