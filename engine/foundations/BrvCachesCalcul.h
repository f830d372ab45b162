#pragma once
// The calculation caches of a loaded base: the objects the engine needs for the base and that
// are costly to build (the two course constraint sets, the placement diagnostics, the per-base
// occupation and course-weight tables), built when the base's data has been read and freed
// before the next read or the closing, plus the invalidation of the derived caches (occupation
// cache of the queries, resource occupations, school-year weeks, head counts) whenever the
// tables change under them: a rollback, a reshaped base, a course or course-resource link
// change that moves occupations.
//
// One per loaded base, a companion owned by the base. The server's base instantiator creates
// it after the base, subscribes SurEvenementNetBase to the net base's events and calls Abonner
// (with the table subscriptions in the server role only). It also listens to the base's
// multicast INotifieurCSCache (declarations/NotifieurCSCache.h), which the services fire after
// a new school year or a change of periods and frequencies.
//
//   build (CreerObjetsCalcul)                 free (LibererObjetsCalcul)
//   1 grid sizes                              1 violation manager
//   2 ordinary set, substitute set            2 relaxation set, relaxed grid (slot; engine grid)
//   3 DiagnosticsCours, DiagnosticsInterdictions 3 diagnostics, constraint sets, meetings (slot)
//   4 relaxation set and relaxed grid (the     4 occupation table, head counts (slot),
//     new grid made before the old set goes),      course-weight table
//     violation manager, meetings calculator,
//     occupation table, head counts
//     (slot), course-weight table
//
// The meetings calculator is the process's one (WinCalculRencontres.h), made for this base; the
// head counts are the table of occupation/WinEffectif.h, recomputed whole by InvaliderCaches
// (not after a simulation's rollback), which also drops the lunch occupation maps and has the
// lunch totals next asked counted in full; a class or a part linked to, moved or taken off a
// placed course drops them too, since no placing tells them. The course and link changes reach
// these caches through the base's publisher outside a transaction and through a hook of each
// table inside one, where the publisher holds its table events back (every service call runs
// in one): the resources they name are marked for a recount as the changes are made. The
// relaxation set and the relaxed grid are those of violations/AssouplissementsViolations.h; the violation manager is G_Violations
// (violations/GestionViolationsBase.h), told after a load (but a stream read), and the relaxation
// set is then active when it manages violations. A base read from its file (not a stream) first
// has the weeks left without a working day taken out of the week frequencies that still hold
// one, through the frequencies' service (a failure there does not stop the read). Main thread
// only.

#include "data/xi/TransactionBase.h"
#include "data/persistence/NetBase.h"
#include "declarations/NotifieurCSCache.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "storage/NetBaseTrans.h"

#include <memory>
#include <span>

class TBaseXiBrv;
class TDiagnostics;
class TGestionnaireInvocateursMultiples;
class TPublisher;
class TXi;

// The placement diagnostics of the current base, made with the calculation caches.
extern std::unique_ptr<TDiagnostics> G_DiagnosticsCours;
extern std::unique_ptr<TDiagnostics> G_DiagnosticsInterdictions;

// Told each step the caches take, by name, in order (nil: none). For diagnosis and tests.
using TypeObservateurCachesCalcul = void (*)(const char16_t* AEtape);
void SetObservateurCachesCalcul(TypeObservateurCachesCalcul AObservateur);

// Not reference counted: the base owns it.
class TBrvCachesCalcul : public TObjetInterfacable, public virtual INotifieurCSCache {
    TLX_CLASS(TBrvCachesCalcul, TObjetInterfacable)
    TLX_INTERFACES(INotifieurCSCache)
public:
    // Owned by the base, kept under its class.
    static TBrvCachesCalcul* Creer(TBaseXiBrv* ABase);
    ~TBrvCachesCalcul() override;

    // Subscribes SurEvenementNetBase to the net base's events (once), SurEvenementTransaction
    // to its transactions, the object to the base's cache notifications and, with AAvecTables (the server role), the course and course-resource
    // link publications and, for the changes made inside a transaction, the two tables' hooks
    // (added while the table has no open level). Without AAvecTables the base is in the inactive role: its events are
    // ignored.
    void Abonner(TNetBase* ANetBase, bool AAvecTables);
    // Removes the transaction, notification and table subscriptions; the net base's events stay
    // until destruction.
    void Desabonner();

    void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
    void SurEvenementTransaction(ITransactionBase* ATrans, TypeEvenementTransaction AEvenement);

    void ApresChamboulementBase() override;
    void ApresModificationPeriodes() override;

    void CreerObjetsCalcul();
    void LibererObjetsCalcul();
    void InvaliderCaches(bool ASimulation);
    void RafraichirApresChargement(bool ADepuisFlux);

    TBaseXiBrv* Base() const { return FBase; }

private:
    explicit TBrvCachesCalcul(TBaseXiBrv* ABase);

    // The table events of the course and course-resource link tables, from the base's
    // publisher outside a transaction, from the tables' hooks inside one (THookTable).
    static void SurPublicationCours(void* AObjet, TPublisher*, std::span<const String> AEvenement, void* AArg);
    void SurChangementCours(int32_t AOperation, uint32_t AArticle, const void* ANouveau);
    void ViderDemiPension();
    static void SurPublicationRelationCoursRessource(void* AObjet, TPublisher*, std::span<const String> AEvenement,
                                                     void* AArg);
    void SurChangementRelation(int32_t AOperation, uint32_t AArticle, const void* ANouveau);
    void AbonnerTables(bool AAbonner);

    class THookTable;
    // The table's hook of these caches, made or taken back; nil while the table has an open level.
    THookTable* HookTable(TXi* ATable, bool ACours);

    TBaseXiBrv* FBase;
    TGestionnaireInvocateursMultiples* FEvenements = nullptr;
    TNetBase* FNetBase = nullptr;
    bool FTransactionsAbonnees = false;
    bool FNotificationsAbonnees = false;
    bool FRoleServeur = false;
    bool FTablesAbonnees = false;
    // A link of a placed course to a class or a part about to change: the lunch occupation is
    // dropped once it has, what is read in between still seeing the link as it was.
    bool FDemiPensionAVider = false;
    const TXi* FTableCours = nullptr;
    const TXi* FTableRelations = nullptr;
    // Left in their tables, which own them, when unsubscribed: told nothing then.
    THookTable* FHookCours = nullptr;
    THookTable* FHookRelations = nullptr;
};

// The caches of the base; nil when it has none.
TBrvCachesCalcul* GetCachesCalcul(const TBaseXiBrv* ABase);
