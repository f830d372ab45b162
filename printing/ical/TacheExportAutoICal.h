#pragma once
// The scheduled iCal export of one kind (ExportIcalAutomatique.h), one task per kind made by
// the container of a base's automatic tasks (server/taches/TachesAuto.h) through the maker
// this unit registers. Its schedule is the kind's record in the base's automatic-task settings
// ("PEXPICAL"), read again whenever they change:
//
//   HeureFixe   once a day at HeureExport (minutes after midnight): today when it is still
//               to come, else tomorrow
//   otherwise   every PeriodeExport, the first one period from now
//
// A record with an hour past 14 400 minutes, a period longer than a day, or (every period) one
// shorter than a minute gives the defaults (inactive, 8:00, one day). The task is active when Activer is set, and not while the base is
// being set up. In the server the save and close triggers never export: only the schedule
// does. A run's failure goes to the event journal ("Export", SException); the next run comes
// as scheduled.

#include "server/taches/TachesAuto.h"

class TBaseXiBrv;

namespace export_auto_ical_messages {
inline constexpr const char16_t* SCategorie = u"Export";
inline constexpr const char16_t* SException = u"Exception levée lors de l'export auto ICAL";
inline constexpr const char16_t* STitreErreur = u"TTacheExportAutoICAL.TraiterErreurSauvegarde";
} // namespace export_auto_ical_messages

class TTacheExportAutoICAL : public TTacheSauvegarde, public TTacheAutoExportICal, public virtual ISauvegardable {
    TLX_CLASS(TTacheExportAutoICAL, TTacheSauvegarde)
    TLX_INTERFACES(ISauvegardable)
public:
    // The defaults programmed, inactive; the task is its own savable.
    TTacheExportAutoICAL(TBaseXi* ABase, TypeExportICal AGenre, TGestionnaireInvocateursMultiples* AGestionnaire,
                         TNetBase* ANetBase);
    ~TTacheExportAutoICAL() override;

    // Reads the kind's schedule from the base (the defaults when not valid) and programmes it;
    // ASuspendre keeps the task inactive.
    void RechargerParametres(bool ASuspendre);
    void ParametresModifies() { RechargerParametres(false); }
    // Outside the server, when active: exports after a save (ExportOnSave) or at a close.
    void ExporterApresEnregistrement();
    void ExporterALaFermeture();

    // Not blocked and active.
    bool PeutSauvegarder() override;
    void TraiterErreurSauvegarde(IErreur* AErreur) override;

    // ISauvegardable: the scheduled run, its exception journalled.
    using TTacheSauvegarde::Sauvegarder;
    TObject* GetObjet() override { return this; }
    void Sauvegarder(ComPtr<IErreur>& AErreur) override;

    // TTacheAutoExportICal, as the container drives it.
    TTacheSauvegarde* Tache() override { return this; }
    void ChargerParametres(bool AInitialisation) override { RechargerParametres(AInitialisation); }
    void ExporterALEnregistrement() override { ExporterApresEnregistrement(); }
    void ExporterPeriodique() override { ExporterALaFermeture(); }

    TypeExportICal Genre() const { return FGenre; }
    const TypeParametresExportAutoICal& Parametres() const { return FParametres; }
    // A record the task would use as it is.
    static bool ParametresValides(const TypeParametresExportAutoICal& AParametres);

private:
    void Planifier(bool ASuspendre);
    // One run; its exception journalled.
    void Exporter();

    TBaseXiBrv* FBase;
    TNetBase* FNetBase;
    TypeExportICal FGenre;
    TypeParametresExportAutoICal FParametres;
};
