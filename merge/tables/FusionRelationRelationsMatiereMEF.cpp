#include "merge/tables/FusionRelationRelationsMatiereMEF.h"

#include "declarations/subjects/ServicesMatieres.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"

#include <vector>

void TFusionRelationRelationsMatiereMEF::FusionnerArticleType(uint32_t ANumeroSrc,
                                                              const TypeRelationRelationsMatiereMEF& AArticle,
                                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationRelationsMatiereMEF r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiRelationMatiereMEF>(), r.NumeroRelationMere, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiRelationMatiereMEF>(), r.NumeroRelationFille, true))
        return;
    TrouverOuCreer(FTableDestT->IndexFille, ANumeroSrc, r, 0, AErreur);
    if (AErreur) return;
    TXiRelationMatiereMEF* relations =
        fusion_tlx::BaseDest(FusionBases())->XiRelationMatiereMEF();
    TypeRelationMatiereMEF fille{};
    if (!relations->TryLireArticle(r.NumeroRelationFille, fille)) return;
    fille.NumeroRelationMere = r.NumeroRelationMere;
    relations->ModifierArticleSansControle(r.NumeroRelationFille, fille);
}

void TFusionRelationRelationsMatiereMEF::TerminerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::TerminerFusion(AErreur);
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    std::vector<uint32_t> liens;
    for (uint32_t relation : *dest->XiRelationMatiereMEF()) {
        if (dest->RequetesRelationMatiereMEF()->RelationMatiereMEFUtilisable(relation)) continue;
        const std::vector<uint32_t> deLaRelation =
            dest->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaRelationMatiereMEF(relation);
        liens.insert(liens.end(), deLaRelation.begin(), deLaRelation.end());
    }
    if (liens.empty()) return;
    // A structure left attached is no loss for the merge: whatever the detachment says is dropped.
    try {
        ComPtr<IServiceRelationStructureMatiereMEF> service;
        GetServiceRelationStructureMatiereMEF(dest->ListeServices(), service);
        service->DetacherStructuresTableau(liens, OOT_ContinuerSiErreur);
    } catch (...) {
    }
}
