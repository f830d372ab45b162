#include "merge/tables/FusionPersonnel.h"

#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"

void TFusionPersonnel::FusionnerArticleType(uint32_t ANumeroSrc, const TypePersonnel& AArticle,
                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypePersonnel p = AArticle;
    TFusionBases* f = FusionBases();
    const bool traduit = f->TranslaterCle(ClassOf<TXiAuthentifiant>(), p.NumeroAuthentifiant, true) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), p.NumeroAuthentifiantENT, true) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), p.NumeroAuthentifiantCAS, false) &&
                         f->TranslaterCle(ClassOf<TXiAutorisationPersonnel>(), p.NumeroAutorisation, false) &&
                         f->TranslaterCle(ClassOf<TXiCivilite>(), p.NumeroCivilite, false) &&
                         f->TranslaterCle(ClassOf<TXiCoordonnees>(), p.NumeroCoordonnees, false) &&
                         f->TranslaterCle(ClassOf<TXiFonctionPersonnel>(), p.NumeroFonction, false);
    if (!traduit) return;
    // The user copy, the reset counter and the photo are the destination table's to check.
    uint32_t dest = 0;
    if (p.OrigineCreation != OCPe_Utilisateur)
        TrouverOuCreerMultiIndex({FTableDestT->IndexOrigine, FTableDestT->IndexNomPrenom}, AErreur, dest,
                                 {1, 0}, p, ANumeroSrc);
    else
        TrouverOuCreer(FTableDestT->IndexNomPrenom, ANumeroSrc, p, dest, 0, AErreur);
}
