#include "merge/tables/FusionSousItem.h"

#include "tables/competences/TableBrv_Competence.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"

void TFusionSousItem::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSousItem& AArticle,
                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeSousItem s = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiCompetence>(), s.NumeroCompetence, true)) return;
    // The author is no checked reference of the table, and its table comes later: it is given
    // to a created sub-item by TraduireAuteurs.
    s.NumeroProfesseur = 0;
    s.NumeroPersonnel = 0;
    const size_t avant = FTableDestT->NombreArticles();
    uint32_t dest = 0;
    if (s.Code.empty())
        TrouverOuCreerMultiIndex({FTableDestT->IndexLibelleCompetence, FTableDestT->IndexCompetenceOrdre,
                                  FTableDestT->IndexIdSousItem},
                                 AErreur, dest, {}, s, ANumeroSrc);
    else
        TrouverOuCreerMultiIndex({FTableDestT->IndexLibelleCompetence, FTableDestT->IndexCompetenceOrdre,
                                  FTableDestT->IndexIdSousItem, FTableDestT->IndexCode},
                                 AErreur, dest, {}, s, ANumeroSrc);
    if (!AErreur && dest != 0 && FTableDestT->NombreArticles() > avant &&
        (AArticle.NumeroProfesseur != 0 || AArticle.NumeroPersonnel != 0))
        FAuteurs.push_back({dest, AArticle.NumeroProfesseur, AArticle.NumeroPersonnel});
}

void TFusionSousItem::TraduireAuteurs() {
    for (TAuteurs a : FAuteurs) {
        TypeSousItem s;
        if (!FTableDestT || !FTableDestT->TryLireArticle(a.NumeroDest, s)) continue;
        if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), a.NumeroProfesseur, false))
            a.NumeroProfesseur = 0;
        if (!FusionBases()->TranslaterCle(ClassOf<TXiPersonnel>(), a.NumeroPersonnel, false))
            a.NumeroPersonnel = 0;
        if (s.NumeroProfesseur == a.NumeroProfesseur && s.NumeroPersonnel == a.NumeroPersonnel) continue;
        s.NumeroProfesseur = a.NumeroProfesseur;
        s.NumeroPersonnel = a.NumeroPersonnel;
        FTableDestT->ModifierArticleSansControle(a.NumeroDest, s);
    }
    FAuteurs.clear();
}
