#include "merge/tables/FusionDisponibiliteRencontre.h"

#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

void TFusionDisponibiliteRencontre::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeDisponibiliteRencontre& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeDisponibiliteRencontre d = AArticle;
    TClassXiCS element = nullptr;
    switch (d.GenreElement) {
    case GR_Session:
        element = ClassOf<TXiSessionRencontre>();
        break;
    case GR_Professeur:
        element = ClassOf<TXiProfesseur>();
        break;
    case GR_Responsable:
        element = ClassOf<TXiResponsable>();
        break;
    case GR_Rencontre:
        element = ClassOf<TXiRencontre>();
        break;
    default:
        break;
    }
    if (!element ||
        !FusionBases()->TranslaterCle(ClassOf<TXiSessionRencontre>(), d.NumeroSessionRencontre, true) ||
        !FusionBases()->TranslaterCle(element, d.NumeroElement, true))
        return;
    TrouverOuCreer(FTableDestT->IndexSessionGenreElement, ANumeroSrc, d, 0, AErreur);
}
