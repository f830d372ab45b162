#pragma once
// Teacher rights profiles: a predefined one meets the destination's profile of the same kind
// whatever its label, any other is matched by label. A profile found keeps its own rights, tabs
// and automatic disconnection.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"

class TFusionAutorisationProfesseur
    : public TFusionTable<TypeAutorisationProfesseur, TXiAutorisationProfesseur> {
public:
    explicit TFusionAutorisationProfesseur(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeAutorisationProfesseur& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
