#include "merge/tables/FusionVille.h"

#include "tables/references/TableBrv_Departement.h"

void TFusionVille::FusionnerArticleType(uint32_t ANumeroSrc, const TypeVille& AArticle,
                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeVille v = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiDepartement>(), v.NumeroDepartement, false)) return;
    // Written with the other apostrophe ("L’Arbresle", "L'Arbresle"), the destination's town,
    // which keeps its spelling.
    if (const uint32_t trouve =
            FTableDestT->ChercherParLibelleEtDepartementToutesApostrophes(v.Libelle, v.NumeroDepartement)) {
        CreerTranslationIdent(ANumeroSrc, trouve);
        return;
    }
    TrouverOuCreer(FTableDestT->IndexLibelleDepartement, ANumeroSrc, v, 0, AErreur);
}
