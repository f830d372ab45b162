#pragma once
// Scheduled tasks: every periodic job of the server (backup, archive, working copy,
// compaction, automatic exports) is an object with a start time, a next-run time, a period
// and an active flag; when the next-run time has passed it runs its work and moves the
// next-run time on by whole periods (the periods it missed are not run again). A zero
// period runs once and switches the task off.
//
// Two modes, chosen at construction:
//  - window mode: the task owns a main-thread timer aimed at its next mark, re-armed after
//    each firing (the interval is the delay plus 5 %, at most one minute more, and never
//    more than one day: a farther mark is reached by re-arming);
//  - service mode: no timer; the task sits in the calling thread's list of the scheduled-
//    tasks service, which the main loop runs whenever its queue is empty.
//
//   inactive ──SetActive(true) / SetExecutionUnique(true) / SetExecutionImmediate(true)──▶ active
//   active ── due: Traiter, next mark ──▶ active        active ── zero period run ──▶ inactive
//
// Times come from Now(), which tests replace (DefinirHorloge). A mark farther ahead of the
// clock than one period and an hour (the clock was set back since it was reckoned) is brought
// back by whole periods to the first mark after now; the hour daylight saving time gives back
// in autumn leaves the marks as they are.

#include "data/valuetypes/Duree.h"
#include "foundation/serialisation/Erreur.h"
#include "host/ServicesApplication.h"

#include <memory>

class TGestionnaireInvocateursMultiples;
class TMinuterie;

struct ITachePlanifiee : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}");
    // Runs the task when it is active and due.
    virtual void Executer(ComPtr<IErreur>& AErreur) = 0;
    virtual TDateTime GetDateDebut() = 0;
    // The start time and the next-run time both take the value.
    virtual void SetDateDebut(TDateTime AValeur) = 0;
    virtual bool GetActive() = 0;
    virtual void SetActive(bool AValeur) = 0;
    virtual bool GetExecutionImmediate() = 0;
    virtual void SetExecutionImmediate(bool AValeur) = 0;
    virtual bool GetExecutionUnique() = 0;
    virtual void SetExecutionUnique(bool AValeur) = 0;
    virtual void GetPeriode(TypeDuree& APeriode) = 0;
    // Does not re-arm the timer.
    virtual void SetPeriode(const TypeDuree& APeriode) = 0;
    // The work itself, due or not.
    virtual void Traiter(ComPtr<IErreur>& AErreur) = 0;
};

// The event that a window-mode task raises with the error of a run.
struct TErreurTachePlanifiee {
    using Signature = void(ITachePlanifiee* ATachePlanifiee, IErreur* AErreur);
};

class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee {
    TLX_CLASS(TCustomTachePlanifiee, TObjetInterfacable)
    TLX_INTERFACES(ITachePlanifiee)
public:
    static constexpr uint32_t MillisecondesParJour = 86400000;
    // A timer interval never exceeds one day.
    static constexpr uint32_t IntervalleMaximum = MillisecondesParJour;

    // Owned by its creator. Without a manager the task makes one of its own, through which
    // TErreurTachePlanifiee is raised. Inactive, not programmed.
    TCustomTachePlanifiee(TGestionnaireInvocateursMultiples* AGestionnaire, bool AModeService);
    ~TCustomTachePlanifiee() override;

    // ITachePlanifiee.
    void Executer(ComPtr<IErreur>& AErreur) override;
    TDateTime GetDateDebut() override { return FDateDebut; }
    void SetDateDebut(TDateTime AValeur) override;
    bool GetActive() override { return FActive; }
    // True arms the timer, false stops it.
    void SetActive(bool AValeur) override;
    bool GetExecutionImmediate() override { return FExecutionImmediate; }
    // True: active, one run, starting now.
    void SetExecutionImmediate(bool AValeur) override;
    bool GetExecutionUnique() override { return FExecutionUnique; }
    // True: the zero period, active.
    void SetExecutionUnique(bool AValeur) override;
    void GetPeriode(TypeDuree& APeriode) override { APeriode = FPeriode; }
    void SetPeriode(const TypeDuree& APeriode) override { FPeriode = APeriode; }
    void Traiter(ComPtr<IErreur>& AErreur) override = 0;

    // The work raised: nothing here, so the run counts as done.
    virtual void TraiterException(const Exception& E);

    TDateTime GetDateProchaineExecution() const { return FDateProchaineExecution; }
    bool EstModeService() const { return FModeService; }
    TGestionnaireInvocateursMultiples* GestionnaireInvocateurs() const { return FGestionnaireInvocateurs; }
    // Window mode only; nil in service mode.
    TMinuterie* Minuterie() const { return FTimer.get(); }

protected:
    // Aims the timer at the next mark of the schedule (window mode, active, programmed).
    void Programmer();

private:
    void SurTimer(TMinuterie* ASender);
    // The start and the next mark, reckoned before the clock was set back farther than one
    // period and an hour, brought back to the first mark after AMaintenant.
    void RamenerMarques(TDateTime AMaintenant);

    bool FPossedeGestionnaire = false;
    TGestionnaireInvocateursMultiples* FGestionnaireInvocateurs = nullptr;
    TDateTime FDateDebut = 0;
    TDateTime FDateProchaineExecution = 0;
    bool FActive = false;
    bool FExecutionImmediate = false;
    bool FExecutionUnique = false;
    TypeDuree FPeriode;
    std::unique_ptr<TMinuterie> FTimer;
    bool FModeService;
};

// The service that runs the service-mode tasks of the calling thread, gathering their errors
// under "Erreur de TServiceTachesPlanifiees". It takes only ITachePlanifiee objects (so
// removing any other answers False as well).
class TServiceTachesPlanifiees : public TServiceObjets {
    TLX_CLASS(TServiceTachesPlanifiees, TServiceObjets)
public:
    using TServiceObjets::TServiceObjets;
    void Executer(ComPtr<IErreur>& AErreur) override;
    // False for an object that is no ITachePlanifiee.
    bool Ajouter(TObject* AObjet) override;
};

// The service of the scheduled tasks, made with the first service-mode task: default kind,
// priority 1, switched on.
class TSingletonTachesPlanifiees : public TSingletonServiceObjets<TSingletonTachesPlanifiees> {
public:
    static ComPtr<IServiceVeltrane> CreerService();
    // Takes the service out of the application services and frees it.
    static void Finaliser();
};

namespace taches_planifiees_messages {
inline constexpr const char16_t* SErreurService = u"Erreur de TServiceTachesPlanifiees";
inline constexpr const char16_t* STacheInvalide = u"Tâche n'implémentant pas ITachePlanifiee";
} // namespace taches_planifiees_messages
