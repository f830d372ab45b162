#include "merge/tables/FusionRelationServicePrevisionnelMatiereMEF.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/ServicePrevisionnel.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

void TFusionRelationServicePrevisionnelMatiereMEF::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationServicePrevisionnelMatiereMEF& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationServicePrevisionnelMatiereMEF r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiServicePrevisionnel>(), r.NumeroServicePrev, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiRelationMatiereMEF>(), r.NumeroRelationMatiereMEF, true))
        return;
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    if (!dest->XiServicePrevisionnel()->EstServiceRacine(r.NumeroServicePrev)) return;
    TrouverOuCreer(FTableDestT->IndexServiceRelation, ANumeroSrc, r, 0, AErreur);
}

void TFusionRelationServicePrevisionnelMatiereMEF::TerminerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::TerminerFusion(AErreur);
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    DetacherRelationsNonFeuilles(dest);
    CreerServicesManquants(dest);
}

void TFusionRelationServicePrevisionnelMatiereMEF::DetacherRelationsNonFeuilles(TBaseXiBrv* ADest) {
    TXiRelationMatiereMEF* relations = ADest->XiRelationMatiereMEF();
    TXiRelationRelationsMatiereMEF* meresFilles = ADest->XiRelationRelationsMatiereMEF();
    for (uint32_t relation : relations->TousLesNumeros()) {
        const std::vector<uint32_t> liens = FTableDestT->NumerosLiensDeLaRelationMatiereMEF(relation);
        if (liens.empty() || meresFilles->EstRelationFeuilleActive(relation)) continue;
        TypeRelationMatiereMEF fille{};
        if (!relations->TryLireArticle(relation, fille)) continue;
        // The daughter gets an identifier of its own: two rows of one identifier would be one
        // relation to whoever reads the identifiers.
        fille.Ident = 0;
        fille.NumeroRelationMere = relation;
        const uint32_t numeroFille = relations->CreerArticle(fille);
        TypeRelationRelationsMatiereMEF paire{};
        paire.NumeroRelationMere = relation;
        paire.NumeroRelationFille = numeroFille;
        meresFilles->CreerArticle(paire);
        for (uint32_t numero : liens) {
            TypeRelationServicePrevisionnelMatiereMEF lien{};
            if (!FTableDestT->TryLireArticle(numero, lien)) continue;
            lien.NumeroRelationMatiereMEF = numeroFille;
            FTableDestT->ModifierArticleSansControle(numero, lien);
        }
    }
}

void TFusionRelationServicePrevisionnelMatiereMEF::CreerServicesManquants(TBaseXiBrv* ADest) {
    TXiRelationClassePrevMEF* classesMEF = ADest->XiRelationClassePrevMEF();
    TXiRelationRelationsMatiereMEF* meresFilles = ADest->XiRelationRelationsMatiereMEF();
    ComPtr<IServiceServicePrevisionnel> service;
    GetServiceDeListe(ADest->ListeServices(), service);
    std::vector<uint32_t> numeros;
    classesMEF->IndexClasseMEF->NumerosDansOrdre(numeros);
    for (uint32_t numero : numeros) {
        TypeRelationClassePrevMEF lien{};
        if (!classesMEF->TryLireArticle(numero, lien)) continue;
        TypeEnsembleCardinal feuilles;
        meresFilles->EnsembleRelationsMatiereMEFDuMEF(lien.NumeroMEF, false, false, feuilles);
        TypeEnsembleCardinal servies;
        TypeEnsembleCardinal services;
        TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(lien.NumeroClassePrev, services);
        for (uint32_t s : services)
            for (uint32_t l : FTableDestT->NumerosLiensDuServicePrev(s)) {
                TypeRelationServicePrevisionnelMatiereMEF r{};
                if (FTableDestT->TryLireArticle(l, r)) servies.Add(r.NumeroRelationMatiereMEF);
            }
        for (uint32_t relation : feuilles) {
            if (servies.Contains(relation) || !meresFilles->EstRelationFeuilleActive(relation)) continue;
            uint32_t cree = 0;
            if (service) service->CreerSelonRelationMatiereMEFPourClassePrev(relation, lien.NumeroClassePrev, false, cree);
        }
    }
}
