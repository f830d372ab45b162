#include "merge/tables/FusionRelationServicesPrevisionnels.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

void TFusionRelationServicesPrevisionnels::FusionnerArticleType(uint32_t ANumeroSrc,
                                                                const TypeRelationServicesPrevisionnels& AArticle,
                                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationServicesPrevisionnels r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiServicePrevisionnel>(), r.NumeroServicePere, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiServicePrevisionnel>(), r.NumeroServiceFils, true))
        return;
    TrouverOuCreer(FTableDestT->IndexFils, ANumeroSrc, r, 0, AErreur);
    if (AErreur) return;

    auto* dest = fusion_tlx::BaseDest(FusionBases());
    TXiServicePrevisionnel* services = dest->XiServicePrevisionnel();
    TypeServicePrevisionnel service{};
    if (services->TryLireArticle(r.NumeroServiceFils, service)) {
        service.NumeroServicePere = r.NumeroServicePere;
        services->ModifierArticleSansControle(r.NumeroServiceFils, service);
    }
    if (services->TryLireArticle(r.NumeroServicePere, service)) {
        service.NombreDeFils = uint32_t(FTableDestT->NumerosRelationsDuPere(r.NumeroServicePere).size());
        services->ModifierArticleSansControle(r.NumeroServicePere, service);
    }
    // Subject-MEF relations belong to roots: the son's move up to its root.
    TXiRelationServicePrevisionnelMatiereMEF* liens = dest->XiRelationServicePrevisionnelMatiereMEF();
    const std::vector<uint32_t> duFils = liens->NumerosLiensDuServicePrev(r.NumeroServiceFils);
    if (duFils.empty() || services->EstServiceRacine(r.NumeroServiceFils)) return;
    for (uint32_t numero : duFils) {
        TypeRelationServicePrevisionnelMatiereMEF lien{};
        if (!liens->TryLireArticle(numero, lien)) continue;
        const uint32_t racine = services->NumeroServiceRacine(r.NumeroServiceFils);
        if (liens->ChercherLienServiceRelation(racine, lien.NumeroRelationMatiereMEF) != 0) {
            liens->Supprimer(numero);
        } else {
            lien.NumeroServicePrev = racine;
            liens->ModifierArticleSansControle(numero, lien);
        }
    }
}
