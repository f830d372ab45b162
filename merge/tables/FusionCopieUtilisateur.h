#pragma once
// The base's copies of the server's users, matched by surname and first name whatever their
// groups; one whose group copy was not merged is left out. A merged copy no longer points at
// a user of the server's user base.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"

class TFusionCopieUtilisateur : public TFusionTable<TypeCopieUtilisateur, TXiCopieUtilisateur> {
public:
    explicit TFusionCopieUtilisateur(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeCopieUtilisateur& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
