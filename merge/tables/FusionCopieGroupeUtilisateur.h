#pragma once
// The base's copies of the server's user groups, matched by name. A merged copy no longer
// points at a group of the server's user base.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"

class TFusionCopieGroupeUtilisateur
    : public TFusionTable<TypeCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur> {
public:
    explicit TFusionCopieGroupeUtilisateur(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCopieGroupeUtilisateur& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
