#include "server/miseenservice/AdministrationDistante.h"

#include "data/settings/ParametresBrv.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Exceptions.h"
#include "host/ApplicationQt.h"
#include "host/ApplicationVeltrane.h"
#include "host/NotificationsApplication.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/SystemdUnits.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "users/BasesUtilisateursTlx.h"

#include <exception>
#include <utility>

TAdministrationServeurDistant::TAdministrationServeurDistant(TConnexion AConnecter, String AAdresse, TCompte ACompte)
    : FConnecter(std::move(AConnecter)), FAdresse(std::move(AAdresse)), FCompte(std::move(ACompte)) {}

TAdministrationServeurDistant::~TAdministrationServeurDistant() { Observer(nullptr); }

namespace {

TGestionnaireInvocateursMultiples* InvocateursPilotage() {
    try {
        return &GetApplicationVeltrane()->InvocateursMultiples();
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace

void TAdministrationServeurDistant::Abonner(bool AAbonner) {
    TGestionnaireInvocateursMultiples* invocateurs = InvocateursPilotage();
    if (!invocateurs) return;
    auto inactivite = Methode<&TAdministrationServeurDistant::SurInactivite>(this);
    auto droits = Methode<&TAdministrationServeurDistant::SurFinCalculDroits>(this);
    if (AAbonner) {
        invocateurs->Creer<TNotifInactivite>().Ajouter(inactivite);
        invocateurs->Creer<TNotifFinCalculDroitsFonctionnels>().Ajouter(droits);
    } else {
        invocateurs->Creer<TNotifInactivite>().Enlever(inactivite);
        invocateurs->Creer<TNotifFinCalculDroitsFonctionnels>().Enlever(droits);
    }
}

void TAdministrationServeurDistant::Observer(IObservateurAdministration* AObservateur) {
    if (FObservateur) Abonner(false);
    FObservateur = AObservateur;
    if (FObservateur) Abonner(true);
}

void TAdministrationServeurDistant::SurInactivite() {
    if (FObservateur) FObservateur->Inactivite();
}

void TAdministrationServeurDistant::SurFinCalculDroits() {
    if (FObservateur) FObservateur->FinCalculDroitsFonctionnels();
}

IServiceInfosFichiersServeur* TAdministrationServeurDistant::Service() {
    if (!FService && FConnecter) FService = FConnecter();
    return FService.get();
}

template <class F>
bool TAdministrationServeurDistant::Appeler(F&& AAppel) {
    // The window goes on handling its events while a question waits for its answer: what it
    // asks meanwhile is not sent on the same connection (the endpoint takes one at a time).
    if (FEnCours) {
        FDernierRefus = SPilotageOccupe;
        return false;
    }
    FEnCours = true;
    struct TFin {
        bool& EnCours;
        ~TFin() { EnCours = false; }
    } fin{FEnCours};
    ComPtr<IServiceInfosFichiersServeur> service;
    try {
        service = Service();
    } catch (const Exception& e) {
        FDernierRefus = e.Message();
        return false;
    }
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
    // Asked again while a question waits: what was known last.
    if (FEnCours) return FJoint;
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
    MessageSimple(true, SPilotageSansArret, String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false,
                  true);
}

bool TAdministrationServeurDistant::ArreterServeur() {
    // The window closes; the server it pilots belongs to its own process and goes on serving.
    return true;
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

bool TAdministrationServeurDistant::Remplacer(const String& AFichierACharger, const String& AEnregistrerSous,
                                              TypesActionAFaireAvant AFaireAvant) {
    return Relancement(Appeler([&](IServiceInfosFichiersServeur& AService) {
        AService.ChangerBaseServeurEnService(AFichierACharger, AEnregistrerSous, AFaireAvant);
    }));
}

bool TAdministrationServeurDistant::OuvrirBase(const String& AFichier) {
    return Remplacer(AFichier, AFichier, {});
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
