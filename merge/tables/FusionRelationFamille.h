#pragma once
// Elements placed in sub-families, matched by sub-family, element and kind. The element is
// translated through the table of its kind; a link whose family, sub-family or element did not
// come in, or whose kind names no table, is left out.

#include "merge/FusionBases.h"
#include "tables/references/TableBrv_RelationFamille.h"

class TFusionRelationFamille : public TFusionTable<TypeRelationFamille, TXiRelationFamille> {
public:
    explicit TFusionRelationFamille(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationFamille& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // The table class of a kind's elements; null for FAM_Aucun.
    static TClassXiCS ClasseDuGenre(TypeGenreFamille AGenre);
};
