#include "merge/tables/FusionRelationCours.h"

#include "declarations/courses/ServicesPlacementCours.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"

void TFusionRelationCours::FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationCours& AArticle,
                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationCours r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiCours>(), r.NumeroCoursPere, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiCours>(), r.NumeroCoursFils, true))
        return;
    TrouverOuCreer(FTableDestT->IndexPereFils, ANumeroSrc, r, 2, AErreur);
    if (AErreur) return;
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    TypeCours fils;
    dest->XiCours()->LireArticle(r.NumeroCoursFils, fils);
    fils.NumeroCoursPere = r.NumeroCoursPere;
    ComPtr<IServiceCoursBasNiveau> service;
    GetServiceCoursBasNiveau(dest->ListeServices(), service);
    service->DoModifierCours(r.NumeroCoursFils, fils);
}
