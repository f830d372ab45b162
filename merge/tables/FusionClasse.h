#pragma once
// Classes, matched by name; the source's empty class meets the destination's whatever its
// name. In a period merge the class takes the receiving period division as its preferred
// calendar. A link to the administration's division that has no translation is dropped in a
// merge, and leaves the class out in a conversion.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/timetable/TableBrv_Classe.h"

class TFusionClasse : public TFusionListePredefinie<TypeClasse, TXiClasse> {
public:
    explicit TFusionClasse(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeClasse& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
