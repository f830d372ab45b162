#include "merge/tables/FusionRelationSessionRencontreProfSalle.h"

#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Salle.h"

void TFusionRelationSessionRencontreProfSalle::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationSessionRencontreProfSalle& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationSessionRencontreProfSalle r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProfesseur, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiSalle>(), r.NumeroSalle, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiSessionRencontre>(), r.NumeroSessionRencontre, true))
        return;
    TrouverOuCreer(FTableDestT->IndexProfesseurSessionSalle, ANumeroSrc, r, 0, AErreur);
}
