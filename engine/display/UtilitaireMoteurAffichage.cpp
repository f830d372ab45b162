#include "engine/display/UtilitaireMoteurAffichage.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/coursesheet/EditionsCours.h"
#include "engine/display/InterfaceursFiches.h"
#include "engine/display/MoteurAffichage.h"
#include "engine/display/SelectionAffichageEnListe.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/meetings/DomainesAnnee.h"
#include "engine/statistics/MoteurStatistiques.h"
#include "host/Patience.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

namespace {

constexpr TypeDomaine TousLesJours() {
    return CDomainePlein;
}

TypeDomaine g_DomaineAffichage = TousLesJours();
uint32_t g_PeriodeCourante = 0;
TypeDomaine g_SemainesReference = [] {
    TypeDomaine d;
    d.AjouterSemaine(1);
    return d;
}();
// The companions of the reference weeks that the views keep beside them.
uint32_t g_CompagnonsReference[4] = {0, 0, 0, 0};

} // namespace

String TUtilitaireMoteurAffichage::ValeurAffichageCourant() {
    ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
    return moteur ? moteur->ValeurAffichageCourant() : String();
}

void TUtilitaireMoteurAffichage::RechargerAffichageCourant() {
    if (ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) moteur->RechargerAffichageCourant();
}

void TUtilitaireMoteurAffichage::NotifierChangementAnneeScolaire() {
    if (ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) moteur->NotifierChangementAnneeScolaire();
}

TypeDomaine DomaineAffichage() {
    return g_DomaineAffichage;
}

uint32_t PeriodeCouranteAffichage() {
    return g_PeriodeCourante;
}

void DefinirDomaineAffichage(const TypeDomaine& ADomaine, uint32_t APeriode) {
    g_DomaineAffichage = ADomaine * CDomainePlein;
    g_PeriodeCourante = APeriode;
}

void ReinitialiserDomaineAffichage() {
    g_DomaineAffichage = TousLesJours();
    g_PeriodeCourante = 0;
}

void MettreAJourAffichageSurChangementDomaineAffichage() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base) {
        if (TRequetesDomaines* domaines = base->RequetesDomaines()) domaines->InvaliderDomaineAnnee();
        CalculerDomainesNonClotures();
        CalculerDansDomaineTousCoursPourPeriode(g_PeriodeCourante);
    }
    ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
    if (moteur) moteur->RafraichirFenetrePrincipale();
    ExecuterAvecPatience(u"Patientez ...", [&] {
        if (base) MajSuperpositionToutesRessources();
        GetMoteurStatistiques()->ClearStats();
        if (!moteur) return;
        moteur->RafraichirAffichageConseils();
        moteur->RafraichirComposition(true, true);
        if (FicheAffPlanningOuverte() && EtatFicheAffPlanning()) moteur->RafraichirComposition(false, false);
        if (FichePoidsMatiereOuverte()) moteur->RafraichirComposition(false, false);
        moteur->RafraichirCadreCourant();
        ComPtr<IEditionsCours> editions;
        bool trouve = false;
        InterfaceurEditionsCours(editions, trouve);
        if (trouve && GenreAffichageCourant() != gaCours && editions->ModeFiche() != 1 && editions->ModeFiche() != 4) {
            const std::vector<uint32_t> cours = GetSelectionCours()->NumerosSelection();
            editions->RemplirFichePrincipale(cours);
        }
    });
}

void ChangerDomaineAffichage(bool AMettreAJour, uint32_t APeriode) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base) {
        if (TRequetesDomaines* domaines = base->RequetesDomaines()) domaines->InvaliderDomaineAnnee();
        CalculerParametresEvaluation(*base);
    }
    TEcouteursApplication& ecouteurs = GetEcouteursApplication();
    const bool notifier = ecouteurs.NombreEcouteursPeriode() > 0 && APeriode != cAucunePeriode;
    uint32_t periode = 0;
    if (notifier) {
        periode = APeriode ? APeriode : g_PeriodeCourante;
        g_DomaineAffichage = TousLesJours();
        g_PeriodeCourante = PeriodeParDefaut();
    }
    if (AMettreAJour) {
        if (!(g_DomaineAffichage == TousLesJours())) {
            TypePeriodeCalendrier p;
            if (base && base->XiPeriodeCalendrier()->TryLireArticle(g_PeriodeCourante, p)) {
                g_DomaineAffichage = p.DomainePeriode;
            } else {
                g_DomaineAffichage = TousLesJours();
                g_PeriodeCourante = PeriodeParDefaut();
            }
        }
        MettreAJourAffichageSurChangementDomaineAffichage();
    } else if (ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) {
        moteur->RafraichirFenetrePrincipale();
    }
    if (notifier) ecouteurs.NotifierPeriode(periode);
}

TypeDomaine SemainesReference() {
    return g_SemainesReference;
}

void ReinitialiserSemainesReference() {
    g_SemainesReference.Vider();
    g_SemainesReference.AjouterSemaine(1);
    for (uint32_t& c : g_CompagnonsReference) c = 0;
}

void ModifierSemainesReference(const TypeDomaine& ADomaine, bool AAjuster) {
    if (!AAjuster) {
        g_SemainesReference = ADomaine;
        return;
    }
    if (g_SemainesReference == ADomaine || ADomaine.EstVide() || !(g_SemainesReference * ADomaine).EstVide()) return;
    if (ADomaine.NombreSemaines() > 1 && g_SemainesReference.NombreSemaines() <= 1) {
        g_SemainesReference.Vider();
        g_SemainesReference.AjouterSemaine(ADomaine.PremiereSemaine());
    } else {
        g_SemainesReference = ADomaine;
    }
}

TypeDuree DureePlaceSession() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return TypeDuree();
    const uint32_t n = base->XiSessionConseil()->GestionCourant()->NumeroArticleCourant();
    TypeSessionConseil s;
    if (n == 0 || !base->XiSessionConseil()->TryLireArticle(n, s) || s.PlacesParSequence == 0) return TypeDuree();
    return TypeDuree(double(base->ParametresGrille()->DureeSequence()) / double(s.PlacesParSequence));
}

// Listeners -----------------------------------------------------------------------------------

uint32_t TEcouteursApplication::AjouterEcouteurBase(TEcouteurBase AEcouteur) {
    FEcouteurs.push_back({++FProchain, std::move(AEcouteur), {}});
    return FProchain;
}

uint32_t TEcouteursApplication::AjouterEcouteurPeriode(TEcouteurPeriode AEcouteur) {
    FEcouteurs.push_back({++FProchain, {}, std::move(AEcouteur)});
    return FProchain;
}

void TEcouteursApplication::Retirer(uint32_t AHandle) {
    std::erase_if(FEcouteurs, [&](const TEcouteur& e) { return e.Handle == AHandle; });
}

void TEcouteursApplication::NotifierEvenementBase(TBaseXi* ABase, int32_t AEvenement) {
    // A copy: a listener may come or go while the others are told.
    const std::vector<TEcouteur> ecouteurs = FEcouteurs;
    for (const TEcouteur& e : ecouteurs)
        if (e.Base) e.Base(ABase, AEvenement);
}

size_t TEcouteursApplication::NombreEcouteursPeriode() const {
    return size_t(std::count_if(FEcouteurs.begin(), FEcouteurs.end(), [](const TEcouteur& e) { return bool(e.Periode); }));
}

void TEcouteursApplication::NotifierPeriode(uint32_t APeriode) {
    const std::vector<TEcouteur> ecouteurs = FEcouteurs;
    for (const TEcouteur& e : ecouteurs)
        if (e.Periode) e.Periode(APeriode);
}

TEcouteursApplication& GetEcouteursApplication() {
    // Never destroyed: listeners that go at the process's end still find it.
    static TEcouteursApplication* ecouteurs = new TEcouteursApplication;
    return *ecouteurs;
}
