#include "merge/tables/FusionEtablissement.h"

#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/references/TableBrv_Coordonnees.h"

void TFusionEtablissement::FusionnerArticleType(uint32_t ANumeroSrc, const TypeEtablissement& AArticle,
                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeEtablissement e = AArticle;
    TFusionBases* f = FusionBases();
    // A reference named but not merged leaves the row out rather than pointing elsewhere.
    if (!(f->TranslaterCle(ClassOf<TXiCoordonnees>(), e.NumeroCoordonnees, false) &&
          f->TranslaterCle(ClassOf<TXiGenreEtablissement>(), e.NumeroGenreEtablissement, false) &&
          f->TranslaterCle(ClassOf<TXiZone>(), e.NumeroZone, false)))
        return;
    TrouverOuCreer(FTableDestT->IndexRNE, ANumeroSrc, e, 0, AErreur);
}
