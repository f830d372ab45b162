#pragma once
// Pedagogical inspectors, matched by surname and first name. One whose two main logins were not
// merged is left out.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_IPR.h"

class TFusionInspecteurPedagogique
    : public TFusionTable<TypeInspecteurPedagogique, TXiInspecteurPedagogique> {
public:
    explicit TFusionInspecteurPedagogique(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeInspecteurPedagogique& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
