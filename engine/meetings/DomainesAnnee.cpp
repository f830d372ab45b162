#include "engine/meetings/DomainesAnnee.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCours.h"

#include <algorithm>
#include <vector>

namespace {

// Process-wide, main thread only.
TypeDomaine g_DomaineAnneeCopie = CDomainePlein;
uint32_t g_PeriodeParDefaut = 0;
std::vector<TypeDomaine> g_DomainesNonClotures(3, CDomainePlein);

constexpr size_t cEntreesMinimum = 3;

// At least three entries, one per calendar of the current base beside entry 0.
size_t EntreesPourCalendriers(TBaseXiBrv* ABase) {
    const size_t calendriers = ABase ? size_t(ABase->XiCalendrier()->NombreArticles()) : 0;
    return std::max(cEntreesMinimum, calendriers + 1);
}

bool EstPlaceDomaines(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

// Whether the course is in the period of weeks AP/ADomaine; written back, added to AAccumulateur.
bool CalculerUnCours(TBaseXiBrv* ABase, uint32_t ANumero, TypeCours& ACours, uint32_t APeriode,
                     const TypeDomaine& ADomaine, bool& AAccumulateur) {
    bool v = ABase->XiRelationAlternancePeriodeCalendrierCalendrier()->ExisteRelationPeriodeCalendrier(
        APeriode, ACours.NumeroCalendrier);
    if (v && !(EstPlaceDomaines(ACours) && !(ACours.DomaineCours * ADomaine).EstVide()))
        v = !(ACours.DomainePotentiel * ADomaine).EstVide();
    if (ACours.DansDomaine != v) {
        ACours.DansDomaine = v;
        ABase->XiCours()->ModifierArticleSansControle(ANumero, ACours);
    }
    AAccumulateur = AAccumulateur || v;
    return v;
}

uint32_t BorneServices(bool APlusPetite, bool ADebut) {
    const TParametresGrille* grille = BaseXiMoteur()->ParametresGrille();
    uint32_t borne = APlusPetite ? grille->PlacesParJour() : 0;
    for (const TypeServiceDemiPension& s : grille->DemiPension().FServices) {
        if (!s.FServiceActif) continue;
        const uint32_t v = ADebut ? s.FDebutService : s.FFinService;
        borne = APlusPetite ? std::min(borne, v) : std::max(borne, v);
    }
    return borne;
}

} // namespace

void ActualiserDomainesAnnee() {
    TBaseXiBrv* base = BaseXiMoteur();
    g_DomaineAnneeCopie = base ? base->ParametresAnnee()->DomaineAnnee() : CDomainePlein;
    if (base) {
        g_PeriodeParDefaut = base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
        CalculerDansDomaineTousCours(base);
        base->RequetesDomaines()->CalculerDomainesClotures();
    }
    InitialiserDomainesNonClotures();
}

void InitialiserDomainesNonClotures() {
    const size_t entrees = std::max(g_DomainesNonClotures.size(), EntreesPourCalendriers(BaseXiMoteur()));
    g_DomainesNonClotures.assign(entrees, g_DomaineAnneeCopie);
}

void CalculerDomainesNonClotures() {
    TBaseXiBrv* base = BaseXiMoteur();
    const TypeDomaine& annee = g_DomaineAnneeCopie;
    g_DomainesNonClotures.assign(EntreesPourCalendriers(base), CDomaineVide);
    const uint32_t calendriers = base ? base->XiCalendrier()->NombreArticles() : 0;
    TypeDomaine fermesPartout = calendriers ? CDomainePlein : CDomaineVide;
    for (uint32_t rang = 1; rang <= calendriers; ++rang) {
        TRequetesDomaines* domaines = base->RequetesDomaines();
        const TypeDomaine fermes = domaines->DomaineClotures(rang);
        g_DomainesNonClotures[rang] =
            domaines->DomainePeriodesCalendrier(annee - fermes, base->XiCalendrier()->CalendrierDeRang(rang));
        fermesPartout = fermesPartout * fermes;
    }
    TypeDomaine ouverts = annee - fermesPartout;
    if (ouverts != annee && base) ouverts = ouverts * base->ParametresAnnee()->DomaineAnnee();
    g_DomainesNonClotures[0] = ouverts;
}

TypeDomaine DomaineNonCloture(uint32_t ARang) {
    return ARang < g_DomainesNonClotures.size() ? g_DomainesNonClotures[ARang] : CDomaineVide;
}

uint32_t NombreDomainesNonClotures() {
    return uint32_t(g_DomainesNonClotures.size());
}

TypeDomaine DomaineAnneeCopie() {
    return g_DomaineAnneeCopie;
}

uint32_t PeriodeParDefaut() {
    return g_PeriodeParDefaut;
}

// Courses in the period ---------------------------------------------------------------------

void CalculerDansDomaineCours(TBaseXiBrv* ABase, uint32_t ACours, uint32_t APeriode) {
    TXiCours* table = ABase->XiCours();
    TypeCours cours{};
    if (!table->TryLireArticle(ACours, cours) || cours.StatutCours != EnseignementNormal) return;
    uint32_t numero = ACours;
    if (cours.Parente == CoursFils) {
        numero = cours.NumeroCoursPere;
        if (!table->TryLireArticle(numero, cours)) return;
    }
    const uint32_t periode = APeriode ? APeriode : g_PeriodeParDefaut;
    TypePeriodeCalendrier p{};
    const TypeDomaine domaine = ABase->XiPeriodeCalendrier()->TryLireArticle(periode, p) ? p.DomainePeriode : CDomaineVide;

    bool accumulateur = false;
    if (cours.Parente != CoursPere) {
        CalculerUnCours(ABase, numero, cours, periode, domaine, accumulateur);
        return;
    }
    for (uint32_t fils : ABase->XiRelationCours()->CoursFils(numero)) {
        TypeCours c{};
        if (table->TryLireArticle(fils, c)) CalculerUnCours(ABase, fils, c, periode, domaine, accumulateur);
    }
    if (!EstPlaceDomaines(cours)) {
        CalculerUnCours(ABase, numero, cours, periode, domaine, accumulateur);
    } else if (cours.DansDomaine != accumulateur) {
        cours.DansDomaine = accumulateur;
        table->ModifierArticleSansControle(numero, cours);
    }
}

void CalculerDansDomaineCoursNumero(uint32_t ACours) {
    CalculerDansDomaineCours(BaseXiMoteur(), ACours, 0);
}

namespace {
void CalculerTousCours(TBaseXiBrv* ABase, uint32_t APeriode) {
    TXiCours* table = ABase->XiCours();
    TSauvegardeCourant sauvegarde(table);
    std::vector<uint32_t> numeros;
    for (uint32_t n = 1; n <= table->NombreLogique(); ++n)
        if (table->Existe(n)) numeros.push_back(n);
    for (uint32_t n : numeros) CalculerDansDomaineCours(ABase, n, APeriode);
}
} // namespace

void CalculerDansDomaineTousCours(TBaseXiBrv* ABase) {
    CalculerTousCours(ABase, 0);
}

void CalculerDansDomaineTousCoursPourPeriode(uint32_t APeriode) {
    CalculerTousCours(BaseXiMoteur(), APeriode);
}

// Lunch services ------------------------------------------------------------------------------

uint32_t PremierDebutServiceDemiPension() {
    return BorneServices(true, true);
}

uint32_t DernierDebutServiceDemiPension() {
    return BorneServices(false, true);
}

uint32_t PremiereFinServiceDemiPension() {
    return BorneServices(true, false);
}

uint32_t DerniereFinServiceDemiPension() {
    return BorneServices(false, false);
}

int32_t CouleurDemiPension() {
    constexpr int32_t cVert = 65280, cMagenta = 16711935;
    return BaseXiMoteur()->ParametresGrille()->DemiPension().FActivation ? cVert : cMagenta;
}

uint32_t DureeMinServiceDemiPension() {
    const TypeDemiPension& dp = BaseXiMoteur()->ParametresGrille()->DemiPension();
    if (!dp.FActivation) return 0;
    uint32_t minimum = 0;
    for (const TypeServiceDemiPension& s : dp.FServices) {
        if (!s.FServiceActif) break;
        if (s.FFinService > s.FDebutService && (minimum == 0 || s.FFinService - s.FDebutService < minimum))
            minimum = s.FFinService - s.FDebutService;
    }
    return minimum;
}
