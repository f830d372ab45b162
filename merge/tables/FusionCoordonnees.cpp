#include "merge/tables/FusionCoordonnees.h"

#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

void TFusionCoordonnees::FusionnerArticleType(uint32_t ANumeroSrc, const TypeCoordonnees& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeCoordonnees c = AArticle;
    TFusionBases* f = FusionBases();
    // A reference named but not merged leaves the row out rather than pointing elsewhere.
    if (!(f->TranslaterCle(ClassOf<TXiPays>(), c.NumeroPays, false) &&
          f->TranslaterCle(ClassOf<TXiDepartement>(), c.NumeroDepartement, false) &&
          f->TranslaterCle(ClassOf<TXiVille>(), c.NumeroVille, false)))
        return;
    CreerArticleDest(ANumeroSrc, c, AErreur);
}
