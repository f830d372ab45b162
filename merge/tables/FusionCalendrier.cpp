#include "merge/tables/FusionCalendrier.h"

#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionPeriodeCalendrier.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"

namespace fusion_calendrier {

constexpr const char16_t* RS_DecoupagesDifferents =
    u"Les découpages en période de chaque base doivent être identiques.";
constexpr const char16_t* RS_CalendriersDifferents =
    u"Les calendriers (dates, fériés et définition des semaines A et B) de chaque base doivent être "
    u"identiques.";
constexpr const char16_t* RS_DeuxDecoupages =
    u"Une base avec 2 découpages ne peut pas être fusionnée avec une base sans découpage.";

} // namespace fusion_calendrier

TCustomFusionBasesTlx* TFusionCalendrier::FusionTlx() const {
    return fusion_tlx::Fusion(FusionBases());
}

bool TFusionCalendrier::AvecPeriode() const {
    const TypeParametreTlxFusion* p = FusionTlx()->ParametreTlxFusion();
    return p && p->ContextesFusion.Contains(cfAvecPeriode);
}

void TFusionCalendrier::TesterConformite(ComPtr<IErreur>& AErreur) {
    namespace m = fusion_calendrier;
    TFusionTable::TesterConformite(AErreur);
    if (AErreur || ParametresFusion()->Mode() == MF_Conversion) return;
    const uint32_t nbDest = FTableDestT->NombreArticles(), nbSrc = FTableSrcT->NombreArticles();
    TypeParametreTlxFusion* p = FusionTlx()->ParametreTlxFusion();
    if (nbDest == nbSrc) {
        for (uint32_t n : FTableSrcT->TousLesNumeros()) {
            TypeCalendrier c{};
            FTableSrcT->LireArticle(n, c);
            if (FTableDestT->IndexModeleLibelle->ChercherPremier(c, 0) == 0) {
                TFusionPeriodeCalendrier::RefuserFusion(m::RS_DecoupagesDifferents, AErreur);
                return;
            }
        }
    } else if (nbDest == 0 && nbSrc == 1) {
        if (p && p->ContextesFusion.Contains(cfAvecDatesIncompatibles))
            TFusionPeriodeCalendrier::RefuserFusion(m::RS_CalendriersDifferents, AErreur);
        else if (p)
            p->ContextesFusion = contextes_fusion::AvecPeriode(p->ContextesFusion);
    } else if (nbDest == 0)
        TFusionPeriodeCalendrier::RefuserFusion(m::RS_DeuxDecoupages, AErreur);
    else if (nbSrc == 0) {
        if (p) p->ContextesFusion = contextes_fusion::DansPeriode(p->ContextesFusion);
    } else
        TFusionPeriodeCalendrier::RefuserFusion(m::RS_DecoupagesDifferents, AErreur);
}

void TFusionCalendrier::FusionnerArticleType(uint32_t ANumeroSrc, const TypeCalendrier& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (ParametresFusion()->ModeEnCours() == MF_Conversion || AvecPeriode()) {
        TrouverOuCreer(FTableDestT->IndexRang, ANumeroSrc, AArticle, 0, AErreur);
        return;
    }
    // The destination's division stays as it is: a calendar it lacks is not added.
    TypeCalendrier trouve{};
    TrouverArticleDest(FTableDestT->IndexModeleLibelle, ANumeroSrc, trouve, AArticle);
}

void TFusionCalendrier::TerminerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::TerminerFusion(AErreur);
    if (AErreur || ParametresFusion()->ModeEnCours() != MF_Fusion || !AvecPeriode()) return;
    TypeCalendrier cle{};
    cle.Rang = 1;
    const uint32_t premier = FTableDestT->IndexRang->ChercherPremier(cle, 0);
    if (premier == 0) return;
    TBaseXiBrv* dest = FusionTlx()->BaseBrvDest();
    // What the services refuse stays without a calendar; the merge goes on.
    const std::vector<uint32_t> classes = dest->XiClasse()->NumerosClassesDuCalendrier(0);
    if (!classes.empty()) {
        ComPtr<IServiceClasse> service;
        GetServiceDeListe(dest->ListeServices(), service);
        service->ModifierCalendrierPreferentielTableau(classes, premier, OOT_ContinuerSiErreur);
    }
    const std::vector<uint32_t> cours = dest->XiCours()->NumerosCoursDuCalendrier(0);
    if (!cours.empty()) {
        ComPtr<IServiceCours> service;
        GetServiceDeListe(dest->ListeServices(), service);
        service->ModifierCalendrier(cours, premier);
    }
}
