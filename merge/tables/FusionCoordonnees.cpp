#include "merge/tables/FusionCoordonnees.h"

#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

void TFusionCoordonnees::FusionnerArticleType(uint32_t ANumeroSrc, const TypeCoordonnees& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeCoordonnees c = AArticle;
    TFusionBases* f = FusionBases();
    // The row always comes in: a reference whose row did not come with it is dropped rather than
    // left pointing at whatever the destination holds under that number.
    if (!f->TranslaterCle(ClassOf<TXiPays>(), c.NumeroPays, false)) c.NumeroPays = 0;
    if (!f->TranslaterCle(ClassOf<TXiDepartement>(), c.NumeroDepartement, false)) c.NumeroDepartement = 0;
    if (!f->TranslaterCle(ClassOf<TXiVille>(), c.NumeroVille, false)) c.NumeroVille = 0;
    CreerArticleDest(ANumeroSrc, c, AErreur);
}
