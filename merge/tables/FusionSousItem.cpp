#include "merge/tables/FusionSousItem.h"

#include "tables/competences/TableBrv_Competence.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"

void TFusionSousItem::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSousItem& AArticle,
                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeSousItem s = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiCompetence>(), s.NumeroCompetence, true)) return;
    // The author is not a checked reference of the table: without its translation it is dropped.
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), s.NumeroProfesseur, false))
        s.NumeroProfesseur = 0;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiPersonnel>(), s.NumeroPersonnel, false))
        s.NumeroPersonnel = 0;
    uint32_t dest = 0;
    if (s.Code.empty())
        TrouverOuCreerMultiIndex({FTableDestT->IndexLibelleCompetence, FTableDestT->IndexCompetenceOrdre,
                                  FTableDestT->IndexIdSousItem},
                                 AErreur, dest, {}, s, ANumeroSrc);
    else
        TrouverOuCreerMultiIndex({FTableDestT->IndexLibelleCompetence, FTableDestT->IndexCompetenceOrdre,
                                  FTableDestT->IndexIdSousItem, FTableDestT->IndexCode},
                                 AErreur, dest, {}, s, ANumeroSrc);
}
