#pragma once
// The priorities of resources within a room group, kept only for a group that is a
// multi-occurrence room of the destination. In a merge, the source's priorities come after
// those the destination already gives in the same group to resources of the same kind; a
// conversion carries them over as they are.

#include "foundation/collections/Associations.h"
#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"

#include <array>
#include <memory>

class TFusionPrioriteRessourceGroupeDeSalles
    : public TFusionTable<TypePrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles> {
public:
    explicit TFusionPrioriteRessourceGroupeDeSalles(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void PreparerFusion(ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePrioriteRessourceGroupeDeSalles& AArticle,
                              ComPtr<IErreur>& AErreur) override;

private:
    // By kind of resource: destination group -> the highest priority the destination gives in
    // it (nil for a kind it gives none).
    std::array<std::unique_ptr<TAssociationCardinalCardinal>, 5> FMapPourFusion;
};
