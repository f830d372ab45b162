#include "merge/tables/FusionRencontre.h"

#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"

void TFusionRencontre::FusionnerArticleType(uint32_t ANumeroSrc, const TypeRencontre& AArticle,
                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRencontre r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiSessionRencontre>(), r.NumeroSessionRencontre, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiEleve>(), r.NumeroEleve, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProfesseur, true))
        return;
    CreerArticleDest(ANumeroSrc, r, AErreur);
}
