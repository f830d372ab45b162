#include "server/miseenservice/AdministrationDistante.h"

#include "data/settings/ParametresBrv.h"
#include "foundation/rtl/Exceptions.h"
#include "host/ApplicationQt.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/SystemdUnits.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"

#include <exception>
#include <utility>

TAdministrationServeurDistant::TAdministrationServeurDistant(TConnexion AConnecter) : FConnecter(std::move(AConnecter)) {}

TAdministrationServeurDistant::~TAdministrationServeurDistant() = default;

IServiceInfosFichiersServeur* TAdministrationServeurDistant::Service() {
    if (!FService && FConnecter) FService = FConnecter();
    return FService.get();
}

template <class F>
bool TAdministrationServeurDistant::Appeler(F&& AAppel) {
    IServiceInfosFichiersServeur* service = Service();
    if (!service) {
        FDernierRefus = SPilotageInjoignable;
        return false;
    }
    try {
        AAppel(*service);
        FDernierRefus.clear();
        return true;
    } catch (const Exception& e) {
        FDernierRefus = e.Message();
    } catch (const std::exception& e) {
        FDernierRefus = FromUtf8(e.what());
    }
    // A refusal or a lost connection alike: the next question starts on a new one.
    FService = nullptr;
    return false;
}

bool TAdministrationServeurDistant::Actualiser() {
    String nom;
    FJoint = Appeler([&nom](IServiceInfosFichiersServeur& AService) { AService.NomCompletBaseEnMemoire(nom); });
    // A server being restarted has no base to tell of.
    FNomBase = FJoint ? nom : String();
    return FJoint;
}

bool TAdministrationServeurDistant::BaseChargee() {
    Actualiser();
    return !FNomBase.empty();
}

String TAdministrationServeurDistant::NomFichierBase() {
    Actualiser();
    return FNomBase;
}

bool TAdministrationServeurDistant::EnService() {
    return Actualiser() && !FNomBase.empty();
}

bool TAdministrationServeurDistant::Archive() {
    return EstNomArchive(NomFichierBase());
}

bool TAdministrationServeurDistant::ServiceInstalle() {
    return TServiceControlManager::ServiceNTEstInstalle(ServiceNTVeltrane());
}

bool TAdministrationServeurDistant::ServicesInstalles() {
    return TServiceControlManager::IlExisteUnServiceVeltrane();
}

bool TAdministrationServeurDistant::Administrateur() {
    return platform::systemd::MayManageServices();
}

void TAdministrationServeurDistant::BasculerMiseEnService() {
    FDernierRefus = SPilotageSansArret;
}

bool TAdministrationServeurDistant::ArreterServeur() {
    FDernierRefus = SPilotageSansArret;
    return false;
}

TypeEcritureBase TAdministrationServeurDistant::EcrireBase() {
    return {false, false, false, false, SPilotageSansEcriture};
}

TypeEcritureBase TAdministrationServeurDistant::EcrireBaseSous(const String&) {
    return EcrireBase();
}

TypeEcritureBase TAdministrationServeurDistant::EcrireCopieBase(const String&) {
    return EcrireBase();
}

void TAdministrationServeurDistant::FermerBase() {
    FDernierRefus = SPilotageSansArret;
}

bool TAdministrationServeurDistant::Relancement(bool AAccepte) {
    // The server disconnects its clients to switch: the next question waits for no answer on
    // the connection it drops.
    if (AAccepte) FService = nullptr;
    return AAccepte;
}

bool TAdministrationServeurDistant::OuvrirBase(const String& AFichier) {
    return Relancement(Appeler([&AFichier](IServiceInfosFichiersServeur& AService) {
        AService.ChangerBaseServeurEnService(AFichier, AFichier, {});
    }));
}

bool TAdministrationServeurDistant::CreerBase(const String& AFichier) {
    TypeParametresGrilleNouvelleBase grille;
    grille.InitSelonPays();
    return Relancement(Appeler([&AFichier, &grille](IServiceInfosFichiersServeur& AService) {
        AService.CreerEtChargerBaseVideServeurEnService(AFichier, TypeGrilleNouvelleBaseTransmise::De(grille));
    }));
}

void TAdministrationServeurDistant::Quitter() {
    if (TApplicationQt* application = TApplicationQt::Instance()) application->Terminate();
}
