#include "merge/tables/FusionEtablissement.h"

#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/references/TableBrv_Coordonnees.h"

void TFusionEtablissement::FusionnerArticleType(uint32_t ANumeroSrc, const TypeEtablissement& AArticle,
                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeEtablissement e = AArticle;
    TFusionBases* f = FusionBases();
    // The row always comes in: a reference whose row did not come with it is dropped rather than
    // left pointing at whatever the destination holds under that number.
    if (!f->TranslaterCle(ClassOf<TXiCoordonnees>(), e.NumeroCoordonnees, false)) e.NumeroCoordonnees = 0;
    if (!f->TranslaterCle(ClassOf<TXiGenreEtablissement>(), e.NumeroGenreEtablissement, false))
        e.NumeroGenreEtablissement = 0;
    if (!f->TranslaterCle(ClassOf<TXiZone>(), e.NumeroZone, false)) e.NumeroZone = 0;
    TrouverOuCreer(FTableDestT->IndexRNE, ANumeroSrc, e, 0, AErreur);
}
