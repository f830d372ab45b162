#include "printing/ical/TacheExportAutoICal.h"

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "host/ApplicationVeltrane.h"
#include "printing/ical/ExportIcalAutomatique.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/taches/ParametresTaches.h"

#include <cmath>

TLX_CLASS_IMPL(TTacheExportAutoICAL)

namespace {

constexpr double MinuteExportICal = 1.0 / 1440;
constexpr uint32_t HeureExportICalMaximum = 14400;

bool EstProgrammeServeurICal() {
    ComPtr<IInformationApplication> info = GetInformationApplication();
    return info && info->GetGenreProgramme() == IBTA_Serveur;
}

} // namespace

TTacheExportAutoICAL::TTacheExportAutoICAL(TBaseXi* ABase, TypeExportICal AGenre,
                                           TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ANetBase)
    : TTacheSauvegarde(AGestionnaire, false), FBase(dynamic_cast<TBaseXiBrv*>(ABase)), FNetBase(ANetBase),
      FGenre(AGenre), FParametres(TParametresTachesAuto::InitialiserExportAutoICal()) {
    Planifier(false);
    AjouterSauvegardable(this);
}

TTacheExportAutoICAL::~TTacheExportAutoICAL() {
    EnleverSauvegardable(this);
}

bool TTacheExportAutoICAL::ParametresValides(const TypeParametresExportAutoICal& AParametres) {
    const double periode = AParametres.PeriodeExport.FValeur;
    if (AParametres.HeureExport > HeureExportICalMaximum || std::isnan(periode) || periode > 1.0) return false;
    // A period of less than a minute (a client may store any number) would export without end.
    return AParametres.HeureFixe || periode >= MinuteExportICal - 1e-9;
}

void TTacheExportAutoICAL::RechargerParametres(bool ASuspendre) {
    TParametresTachesAuto* bloc = ParametresTachesAutoDe(FBase);
    FParametres = bloc && size_t(FGenre) < NombreExportsAutoICal ? bloc->GetParametresExportAutoICal(FGenre)
                                                                 : TParametresTachesAuto::InitialiserExportAutoICal();
    if (!ParametresValides(FParametres)) FParametres = TParametresTachesAuto::InitialiserExportAutoICal();
    Planifier(ASuspendre);
}

void TTacheExportAutoICAL::Planifier(bool ASuspendre) {
    SetActive(false);
    const TDateTime maintenant = Now();
    const TDateTime aujourdhui = std::trunc(maintenant.Valeur);
    SetDateDebut(aujourdhui);
    SetPeriode(TypeDuree(0.0));
    TDateTime debut;
    if (FParametres.HeureFixe) {
        SetPeriode(TypeDuree(1.0));
        debut = aujourdhui + FParametres.HeureExport * MinuteExportICal;
        if (maintenant > debut) debut += 1.0;
    } else {
        SetPeriode(FParametres.PeriodeExport);
        debut = maintenant + FParametres.PeriodeExport.FValeur;
    }
    SetDateDebut(debut);
    SetActive(FParametres.Activer && !ASuspendre);
}

bool TTacheExportAutoICAL::PeutSauvegarder() {
    return TTacheSauvegarde::PeutSauvegarder() && GetActive();
}

void TTacheExportAutoICAL::TraiterErreurSauvegarde(IErreur* AErreur) {
    if (!AErreur) return;
    String texte;
    TexteErreur(AErreur, texte);
    try {
        TApplicationVeltrane* application = GetApplicationVeltrane();
        if (!application->EstLanceEnServiceNT()) application->AfficherMessage(export_auto_ical_messages::STitreErreur, texte);
    } catch (const Exception&) {
        // No application object: nobody to show it to.
    }
}

void TTacheExportAutoICAL::Exporter() {
    try {
        ExportICalAutomatique(FBase, FGenre);
    } catch (const Exception& e) {
        JournaliserEvenement(export_auto_ical_messages::SCategorie, priorites_journal::Anomalie,
                             export_auto_ical_messages::SException, e.Message(), 1);
    }
}

void TTacheExportAutoICAL::Sauvegarder(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    RechargerParametres(false);
    if (FParametres.Activer) Exporter();
}

void TTacheExportAutoICAL::ExporterApresEnregistrement() {
    RechargerParametres(false);
    if (FParametres.Activer && !EstProgrammeServeurICal() && FParametres.ExportOnSave) Exporter();
}

void TTacheExportAutoICAL::ExporterALaFermeture() {
    RechargerParametres(false);
    if (FParametres.Activer && !EstProgrammeServeurICal() && !FParametres.ExportOnSave) Exporter();
}

namespace {

// The container of every base's automatic tasks makes its five calendar exports here.
struct TInstallationExportAutoICal {
    TInstallationExportAutoICal() {
        TFabriqueTachesAutoTlx::Instance().ExportICal = [](TBaseXi* ABase, uint8_t AGenre,
                                                           TGestionnaireInvocateursMultiples* AGestionnaire,
                                                           TNetBase* ANetBase) {
            return std::unique_ptr<TTacheAutoExportICal>(
                new TTacheExportAutoICAL(ABase, TypeExportICal(AGenre), AGestionnaire, ANetBase));
        };
    }
} g_installationExportAutoICal;

} // namespace
