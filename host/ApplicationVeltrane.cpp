#include "host/ApplicationVeltrane.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/product/GestionAssertions.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationQt.h"
#include "host/CmdLine.h"
#include "host/ParametresProcessus.h"
#include "host/ServiceNTVeltrane.h"
#include "host/ServicesApplication.h"
#include "platform/FileSystem.h"
#include "platform/QuitSignals.h"

#include <exception>

TLX_CLASS_IMPL(TApplicationVeltrane)

namespace {

TApplicationVeltrane* g_applicationCourante = nullptr;
int32_t g_codeSortie = 0;

// The executable's file name without folder and extension.
String NomSansExtension(const String& AChemin) {
    String nom = AChemin.substr(AChemin.find_last_of(u'/') + 1);
    size_t point = nom.find_last_of(u'.');
    return point == String::npos ? nom : nom.substr(0, point);
}

// Runs a step on the way out of a scope. While another exception is leaving the scope, a
// failure of the step is swallowed: that exception goes on.
template <class F>
struct TFinalement {
    F f;
    int enCours = std::uncaught_exceptions();
    ~TFinalement() noexcept(false) {
        if (std::uncaught_exceptions() == enCours) {
            f();
            return;
        }
        try {
            f();
        } catch (...) {
        }
    }
};
template <class F>
TFinalement(F) -> TFinalement<F>;

// A folder of the process's own, in a place other users may write to as well.
void CreerDossierPropre(const String& ADossier) {
    const std::string dossier = CheminSysteme(ADossier);
    if (!platform::EnsurePrivateFolder(dossier)) RaiseLastOSError();
}

} // namespace

TApplicationVeltrane* GetApplicationVeltrane() {
    if (!g_applicationCourante) throw Exception(u"Veltrane : Application non initialisée");
    return g_applicationCourante;
}

void DeclarerApplicationCourante(TApplicationVeltrane* AApplication) {
    if (!g_applicationCourante) g_applicationCourante = AApplication;
}

void OublierApplicationCourante() {
    g_applicationCourante = nullptr;
}

int32_t CodeSortie() {
    return g_codeSortie;
}
void DefinirCodeSortie(int32_t ACode) {
    g_codeSortie = ACode;
}

TApplicationVeltrane::TApplicationVeltrane()
    : TObjetInterfacable(false), FNomApplication(NomSansExtension(ParamStr(0))),
      FInvocateursMultiples(std::make_unique<TGestionnaireInvocateursMultiples>()) {}

TApplicationVeltrane::~TApplicationVeltrane() {
    if (g_applicationCourante == this) g_applicationCourante = nullptr;
}

void TApplicationVeltrane::AfficherMessage(const String&, const String& ATexte) {
    TApplicationQt::AfficherBoite(ATexte, TApplicationQt::mbInformation);
}

void TApplicationVeltrane::Executer() {
    try {
        if (TraiterCommutateursServiceNT() != 0) return;
        TFinalement terminer{[this] { TerminerApplication(); }};
        try {
            Initialiser();
            LancerApplication();
            if (EstLanceEnServiceNT()) ServiceNTVeltrane().SignalerDemarre();
        } catch (const EAbort&) {
            DefinirCodeSortie(1);
            if (auto* app = TApplicationQt::Instance()) app->Terminate();
        } catch (const Exception& e) {
            DefinirCodeSortie(1);
            // Every fatal start-up message is an error.
            if (!e.Message().empty())
                MessageSimple(true, e.Message(), String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK},
                              nullptr, false, true);
            if (auto* app = TApplicationQt::Instance()) app->Terminate();
        }
        BoucleMessages();
    } catch (...) {
        // Nothing escapes the run: the program halts normally.
        if (CodeSortie() == 0) DefinirCodeSortie(1);
    }
}

void TApplicationVeltrane::Initialiser() {
    ++FNiveauInitialisation;
    auto* app = TApplicationQt::Instance();
    if (FNiveauInitialisation != 1 || !app) return;
    // A failed assertion is reported as the library options ask, no longer by the run time alone.
    InstallerGestionAssertions();
    if (app->OnIdle) FOnIdlePrecedent = app->OnIdle;
    app->OnIdle = Methode<&TApplicationVeltrane::Idle>(this);
    if (EstLanceEnServiceNT()) ServiceNTVeltrane().Demarrer();
    // The service manager's stop, and Ctrl+C in the foreground, arrive as signals.
    app->SurveillerSignauxArret([this](int ASignal) { SurSignalArret(ASignal); });
    // The end of the user's session does not end the server.
    platform::IgnoreHangup(true);
    app->Initialize();
}

void TApplicationVeltrane::SurSignalArret(int) {
    TServiceNTVeltrane::CtrlHandler(SERVICE_CONTROL_STOP);
}

void TApplicationVeltrane::Idle(TObject* Sender, bool& Done) {
    if (FOnIdlePrecedent) FOnIdlePrecedent(Sender, Done);
    if (FOnIdleSupplementaire) FOnIdleSupplementaire(Sender, Done);
    Done = TServicesApplication::Invoquer(S_OnIdle) && Done;
}

void TApplicationVeltrane::BoucleMessages() {
    auto* app = TApplicationQt::Instance();
    if (app) app->SetRunning(true);
    try {
        // The idle step: when the queue is empty, before the wait. The default services, then
        // the idle handler; the wait blocks unless the handler asks to be called again.
        const std::function<bool()> auRepos = [this, app] {
            bool done = true;
            try {
                TServicesApplication::Invoquer(S_Defaut);
                if (app->OnIdle) app->OnIdle(nullptr, done);
            } catch (...) {
                app->HandleException(this);
            }
            return done;
        };
        while (app && !app->Terminated()) {
            try {
                app->AttendreEtTraiter(auRepos);
            } catch (...) {
                app->HandleException(this);
            }
        }
        TServicesApplication::Invoquer(S_Defaut);
        TServicesApplication::Arreter();
    } catch (...) {
        if (app) app->SetRunning(false);
        throw;
    }
    if (app) app->SetRunning(false);
}

void TApplicationVeltrane::TerminerApplication() {
    TFinalement fin{[this] {
        --FNiveauInitialisation;
        ServiceNTVeltrane().ArreterThreadService();
    }};
    auto* app = TApplicationQt::Instance();
    if (FNiveauInitialisation != 1 || !app) return;
    GetNotifFermetureApplication().Invoquer();
    if (EstLanceEnServiceNT()) ServiceNTVeltrane().Arreter();
    ServiceNTVeltrane().FDescription.clear();
    app->OnIdle = {};
    platform::IgnoreHangup(false);
    app->ArreterSurveillanceSignaux();
    RetirerGestionAssertions();
}

void TApplicationVeltrane::InstallerServiceNT() {
    InstallerServiceNTNomme(NomProduit());
}

void TApplicationVeltrane::InstallerServiceNTNomme(const String& ANomApplication) {
    String detail;
    bool ok = TServiceControlManager::InstallerServiceNT(ServiceNTVeltrane(), detail);
    if (!ok) DefinirCodeSortie(1);
    // A refusal says why (the name, a unit already there, a file the service could not see);
    // the manager's refusal of a process started as a service says nothing more.
    String message =
        ok ? Format(u"Au prochain démarrage de l'ordinateur %s sera exécuté comme un service systemd.",
                    ANomApplication)
           : String(u"Veuillez renouveler l'opération plus tard.");
    if (!detail.empty()) message = ok ? message + u"\n" + detail : detail;
    String valeur;
    if (!TCmdLine::ValeurParam(commutateurs::Install, valeur))
        TApplicationQt::AfficherBoite(message, ok ? TApplicationQt::mbInformation : TApplicationQt::mbErreur);
}

void TApplicationVeltrane::DesinstallerServiceNT() {
    DesinstallerServiceNTNomme(NomProduit());
}

void TApplicationVeltrane::DesinstallerServiceNTNomme(const String& ANomApplication) {
    String refus;
    bool ok = TServiceControlManager::DesinstallerServiceNT(ServiceNTVeltrane().FIdentifiant, refus);
    if (!ok) DefinirCodeSortie(1);
    String message =
        ok ? Format(u"Au prochain démarrage de l'ordinateur %s ne sera plus exécuté comme un service "
                    u"systemd.",
                    ANomApplication)
           : refus;
    String valeur;
    if (!TCmdLine::ValeurParam(commutateurs::Uninstall, valeur))
        TApplicationQt::AfficherBoite(message, ok ? TApplicationQt::mbInformation : TApplicationQt::mbErreur);
}

bool TApplicationVeltrane::ServiceNTEstInstalle() const {
    return TServiceControlManager::ServiceNTEstInstalle(ServiceNTVeltrane());
}
uint32_t TApplicationVeltrane::EtatServiceNT() const {
    return TServiceControlManager::EtatDuServiceNT(ServiceNTVeltrane());
}
String TApplicationVeltrane::GetIdentifiantServiceNT() const {
    return ServiceNTVeltrane().FIdentifiant;
}
void TApplicationVeltrane::SetIdentifiantServiceNT(const String& AValeur) {
    ServiceNTVeltrane().SetIdentifiant(AValeur);
}
String TApplicationVeltrane::GetTitreServiceNT() const {
    return ServiceNTVeltrane().FTitre;
}
void TApplicationVeltrane::SetTitreServiceNT(const String& AValeur) {
    ServiceNTVeltrane().SetTitre(AValeur);
}
String TApplicationVeltrane::GetDescriptionServiceNT() const {
    return ServiceNTVeltrane().FDescription;
}
void TApplicationVeltrane::SetDescriptionServiceNT(const String& AValeur) {
    ServiceNTVeltrane().FDescription = AValeur;
}
String TApplicationVeltrane::GetGroupeServiceNT() const {
    return ServiceNTVeltrane().FNomGroupe;
}
void TApplicationVeltrane::SetGroupeServiceNT(const String& AValeur) {
    ServiceNTVeltrane().SetGroupe(AValeur);
}
String TApplicationVeltrane::GetParametresLigneDeCommandeServiceNT() const {
    return ServiceNTVeltrane().FParametresLigneDeCommande;
}
void TApplicationVeltrane::SetParametresLigneDeCommandeServiceNT(const String& AValeur) {
    ServiceNTVeltrane().FParametresLigneDeCommande = AValeur;
}
bool TApplicationVeltrane::EstLanceEnServiceNT() const {
    return ServiceNTVeltrane().FEstLance;
}

TInvocateurMultiple<TNotifFermetureApplication::Signature>&
TApplicationVeltrane::GetNotifFermetureApplication() {
    return FInvocateursMultiples->Creer<TNotifFermetureApplication>();
}

String TApplicationVeltrane::GetDossierTemporaire() {
    String dossier = TPath::CheminTemporaire() + u"Veltrane";
    CreerDossierPropre(dossier);
    String version;
    if (ComPtr<IInformationApplication> information = GetInformationApplication())
        version = TypeVersion(information->GetVersion(), 1).EnChaine(u".");
    dossier += PathDelim + FNomApplication + u"-" + version + u"-" + ClassName();
    CreerDossierPropre(dossier);
    return dossier + PathDelim;
}
