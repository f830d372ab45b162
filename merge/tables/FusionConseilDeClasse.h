#pragma once
// Class councils, one per course: a council whose session or course was not merged is left
// out; a merged one belongs to the users' current selection.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"

class TFusionConseilDeClasse : public TFusionTable<TypeConseilDeClasse, TXiConseilDeClasse> {
public:
    explicit TFusionConseilDeClasse(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeConseilDeClasse& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
