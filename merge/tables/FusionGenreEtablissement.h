#pragma once
// Kinds of establishment: a predefined one meets the destination's kind of its origin, else
// the one of its label; a user's kind the one of its label.

#include "merge/tables/FusionListePredefinie.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"

class TFusionGenreEtablissement
    : public TFusionListePredefinie<TypeGenreEtablissement, TXiGenreEtablissement> {
public:
    explicit TFusionGenreEtablissement(TypeModesFusion AModes) : TFusionListePredefinie(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeGenreEtablissement& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
