#include "merge/tables/FusionIPR.h"

#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"

void TFusionInspecteurPedagogique::FusionnerArticleType(uint32_t ANumeroSrc,
                                                        const TypeInspecteurPedagogique& AArticle,
                                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeInspecteurPedagogique i = AArticle;
    TFusionBases* f = FusionBases();
    const bool traduit = f->TranslaterCle(ClassOf<TXiCivilite>(), i.NumeroCivilite, false) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), i.NumeroAuthentifiant, true) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), i.NumeroAuthentifiantENT, true) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), i.NumeroAuthentifiantCAS, false) &&
                         f->TranslaterCle(ClassOf<TXiCoordonnees>(), i.NumeroCoordonnees, false);
    if (!traduit) return;
    TrouverOuCreer(FTableDestT->IndexNomPrenom, ANumeroSrc, i, 0, AErreur);
}
