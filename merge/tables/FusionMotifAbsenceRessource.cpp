#include "merge/tables/FusionMotifAbsenceRessource.h"

void TFusionMotifAbsenceRessource::FusionnerArticleType(uint32_t ANumeroSrc,
                                                        const TypeMotifAbsenceRessource& AArticle,
                                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeMotifAbsenceRessource trouve{};
    TIndexComparaison_* index =
        AArticle.OrigineCreation != OCMAR_Utilisateur ? FTableDestT->IndexOrigine : FTableDestT->IndexLibelle;
    const uint32_t dest = TrouverArticleDest(index, ANumeroSrc, trouve, AArticle);
    if (dest == 0) {
        CreerArticleDest(ANumeroSrc, AArticle, AErreur);
        return;
    }
    if (ParametresFusion()->ModeEnCours() != MF_Conversion) return;
    TypeMotifAbsenceRessource copie = AArticle;
    ModifierArticleDest(dest, copie, AErreur);
}
