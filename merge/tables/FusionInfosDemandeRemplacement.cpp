#include "merge/tables/FusionInfosDemandeRemplacement.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

void TFusionInfosDemandeRemplacement::FusionnerArticleType(uint32_t ANumeroSrc,
                                                           const TypeInfosDemandeRemplacement& AArticle,
                                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeInfosDemandeRemplacement d = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiAnnulationCours>(), d.NumeroAnnulation, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), d.NumeroProfesseur, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiLettreEnvoyee>(), d.NumeroLettreEnvoyee, false))
        return;
    TrouverOuCreer(FTableDestT->IndexAnnulationSemaineProfesseur, ANumeroSrc, d, 0, AErreur);
}
