#include "merge/tables/FusionRelationPartiesDeClasse.h"

#include "declarations/ServicesEnProcessus.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

void TFusionRelationPartiesDeClasse::FusionnerArticleType(uint32_t ANumeroSrc,
                                                          const TypeRelationPartiesDeClasse& AArticle,
                                                          ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationPartiesDeClasse r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiPartieDeClasse>(), r.NumeroPartie1, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPartieDeClasse>(), r.NumeroPartie2, true))
        return;
    TypeRelationPartiesDeClasse existant{};
    if (TrouverArticleDest(FTableDestT->IndexPartie1Partie2, ANumeroSrc, existant, r) != 0) return;
    if (!FTableDestT->ExisteRelation(r.NumeroPartie2, r.NumeroPartie1)) {
        ComPtr<IServiceIntegriteGestionParties> integrite;
        GetServiceIntegriteGestionParties(FusionBases()->BaseXiDest()->ListeServices(), integrite);
        TCardinalDynArray groupes, coursCommuns, coursSimultanes;
        const int32_t causes =
            integrite->TesterLienParties(r.NumeroPartie1, r.NumeroPartie2, groupes, coursCommuns, coursSimultanes);
        if ((causes & ~cCauseSubstituts) != 0) return;
    }
    CreerArticleDest(ANumeroSrc, r, AErreur);
}
