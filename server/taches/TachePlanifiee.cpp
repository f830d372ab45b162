#include "server/taches/TachePlanifiee.h"

#include "host/InvocateurMultiple.h"
#include "host/Minuterie.h"
#include "foundation/rtl/HorlogeUtc.h"

#include <cmath>

TLX_CLASS_IMPL(TCustomTachePlanifiee)
TLX_CLASS_IMPL(TServiceTachesPlanifiees)

namespace {

constexpr double cSecondeEnJours = 1.0 / 86400;
// A task is due once its mark is more than this behind the clock (86.4 ms).
constexpr double cToleranceEcheance = 1e-6;
constexpr int64_t cMargeMaximaleMs = 60000;
// The most a change of daylight saving time moves the local clock.
constexpr double cHeureEnJours = 1.0 / 24;

// The number of whole periods that brings ADepuis past AMaintenant: Trunc(elapsed / period + 1);
// 0 when the quotient is no finite number (a period that is not a number).
int64_t PeriodesAFranchirTache(TDateTime ADepuis, TDateTime AMaintenant, const TypeDuree& APeriode) {
    const double quotient = (AMaintenant - ADepuis) / APeriode.FValeur + 1;
    if (!std::isfinite(quotient) || std::fabs(quotient) > 9e18) return 0;
    return static_cast<int64_t>(quotient);
}

bool PeriodeNulleTache(const TypeDuree& APeriode) {
    return APeriode == TypeDuree();
}

// A mark more than one period and an hour ahead of the clock was reckoned before the clock was
// set back (a server started with a clock ahead, then put right): waited for as it stands, the
// task would not run for as long as the clock went back, days or years. It is brought back by
// whole periods to the first mark after now, so a daily task keeps its hour. The hour a change
// of daylight saving time sets the clock back leaves the mark as it is: the task never runs a
// second time in the repeated hour.
TDateTime MarqueRameneeTache(TDateTime AMarque, TDateTime AMaintenant, const TypeDuree& APeriode) {
    const double periode = APeriode.FValeur;
    const double avance = AMarque - AMaintenant;
    if (!(periode > 0) || !(avance > periode + cHeureEnJours) || !std::isfinite(avance)) return AMarque;
    const double ramenee = double(AMarque) - (std::ceil(avance / periode) - 1) * periode;
    // Rounding on a mark very far ahead: the next period from now.
    if (!(ramenee > AMaintenant) || !(ramenee <= AMaintenant + periode + cHeureEnJours))
        return double(AMaintenant) + periode;
    return ramenee;
}

} // namespace

TCustomTachePlanifiee::TCustomTachePlanifiee(TGestionnaireInvocateursMultiples* AGestionnaire, bool AModeService)
    : TObjetInterfacable(false), FGestionnaireInvocateurs(AGestionnaire), FModeService(AModeService) {
    if (!FGestionnaireInvocateurs) {
        FGestionnaireInvocateurs = new TGestionnaireInvocateursMultiples;
        FPossedeGestionnaire = true;
    }
    if (FModeService) {
        TSingletonTachesPlanifiees::Ajouter(this);
    } else {
        FTimer = std::make_unique<TMinuterie>(1000, false);
        FTimer->OnTimer = Methode<&TCustomTachePlanifiee::SurTimer>(this);
    }
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
    if (FModeService) TSingletonTachesPlanifiees::Enlever(this);
    FTimer.reset();
    if (FPossedeGestionnaire) delete FGestionnaireInvocateurs;
}

void TCustomTachePlanifiee::SetDateDebut(TDateTime AValeur) {
    FDateDebut = AValeur;
    FDateProchaineExecution = AValeur;
}

void TCustomTachePlanifiee::SetActive(bool AValeur) {
    FActive = AValeur;
    if (FActive)
        Programmer();
    else if (!FModeService)
        FTimer->SetActive(false);
}

void TCustomTachePlanifiee::SetExecutionImmediate(bool AValeur) {
    FExecutionImmediate = AValeur;
    if (!AValeur) return;
    SetActive(true);
    SetExecutionUnique(true);
    SetDateDebut(Now());
    // The timer was armed before the start time was set; a task never programmed before
    // would otherwise never run.
    Programmer();
}

void TCustomTachePlanifiee::SetExecutionUnique(bool AValeur) {
    FExecutionUnique = AValeur;
    if (!AValeur) return;
    FPeriode = TypeDuree();
    SetActive(true);
}

void TCustomTachePlanifiee::TraiterException(const Exception&) {}

void TCustomTachePlanifiee::RamenerMarques(TDateTime AMaintenant) {
    if (PeriodeNulleTache(FPeriode)) return;
    FDateDebut = MarqueRameneeTache(FDateDebut, AMaintenant, FPeriode);
    FDateProchaineExecution = MarqueRameneeTache(FDateProchaineExecution, AMaintenant, FPeriode);
    // The start never lies after the next mark it gives.
    if (FDateDebut > FDateProchaineExecution && FDateProchaineExecution > 0) FDateDebut = FDateProchaineExecution;
}

void TCustomTachePlanifiee::Programmer() {
    if (FModeService || !FActive || !(FDateDebut > 0)) return;
    const TDateTime maintenant = Now();
    RamenerMarques(maintenant);
    double delai = cSecondeEnJours;
    if (!PeriodeNulleTache(FPeriode) && FDateProchaineExecution != 0) {
        TDateTime marque = FDateDebut;
        if (marque < maintenant)
            marque += double(PeriodesAFranchirTache(marque, maintenant, FPeriode)) * FPeriode.FValeur;
        delai = marque - maintenant;
        // The timer counts real time: on the night the clock skips an hour, a mark after the
        // gap is an hour nearer than the local times say. Never aimed later than they say: a
        // mark in the hour the autumn repeats may be read an hour off, and an early firing only
        // aims again.
        const double reel = double(LocalEnUtc(marque)) - double(NowUtc());
        if (reel > 0 && reel < delai) delai = reel;
        if (delai == 0) delai = cSecondeEnJours;
    }
    const int64_t delaiMs = std::llround(std::clamp(delai, 0.0, 2.0) * MillisecondesParJour);
    const int64_t marge = std::min<int64_t>(5 * (delaiMs / 100), cMargeMaximaleMs);
    // A mark farther than a day is reached by re-arming on each firing; an interval of 0
    // would never fire.
    const int64_t intervalle = std::clamp<int64_t>(delaiMs + marge, 1, IntervalleMaximum);
    FTimer->SetActive(false);
    FTimer->SetIntervalle(uint32_t(intervalle));
    FTimer->SetActive(true);
}

void TCustomTachePlanifiee::Executer(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!FActive) return;
    const TDateTime maintenant = Now();
    if (!(FDateProchaineExecution > FDateDebut)) FDateProchaineExecution = FDateDebut;
    RamenerMarques(maintenant);
    if (maintenant - FDateProchaineExecution <= cToleranceEcheance) return;
    try {
        Traiter(AErreur);
    } catch (const Exception& e) {
        TraiterException(e);
    }
    if (PeriodeNulleTache(FPeriode))
        SetActive(false);
    else
        FDateProchaineExecution +=
            double(PeriodesAFranchirTache(FDateProchaineExecution, maintenant, FPeriode)) * FPeriode.FValeur;
}

void TCustomTachePlanifiee::SurTimer(TMinuterie*) {
    ComPtr<IErreur> erreur;
    Executer(erreur);
    Programmer();
    if (erreur) FGestionnaireInvocateurs->Creer<TErreurTachePlanifiee>().Invoquer(this, erreur.get());
}

// The service ---------------------------------------------------------------------------------

void TServiceTachesPlanifiees::Executer(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const TObjectList& liste = Objets();
    std::vector<TObject*> objets;
    for (int32_t i = 0; i < liste.Count(); ++i) objets.push_back(liste.Items(i));
    for (TObject* objet : objets) {
        // A task's run may have freed another task of the list.
        if (Objets().IndexOf(objet) < 0) continue;
        ComPtr<IErreur> erreur;
        if (ComPtr<ITachePlanifiee> tache = SupportsObjet<ITachePlanifiee>(objet))
            tache->Executer(erreur);
        else
            erreur = new TErreur(taches_planifiees_messages::STacheInvalide);
        if (!erreur) continue;
        if (!AErreur) AErreur = new TErreur(taches_planifiees_messages::SErreurService);
        AErreur->AjouterResultat(erreur.get());
    }
}

bool TServiceTachesPlanifiees::Ajouter(TObject* AObjet) {
    return SupportsObjet<ITachePlanifiee>(AObjet) && TServiceObjets::Ajouter(AObjet);
}

ComPtr<IServiceVeltrane> TSingletonTachesPlanifiees::CreerService() {
    auto* taches = new TServiceTachesPlanifiees(u"TSingletonTachesPlanifiees", new TStockageObjetsParThread(false));
    taches->Stockage()->FProprietaire = taches;
    ComPtr<IServiceVeltrane> service(static_cast<IServiceObjets*>(taches));
    TServicesApplication::Ajouter(service.get(), S_Defaut, 1, true);
    return service;
}

void TSingletonTachesPlanifiees::Finaliser() {
    if (FService) TServicesApplication::Enlever(FService.get());
    FService = nullptr;
}
