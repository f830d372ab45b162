#include "host/ServiceNTVeltrane.h"

#include "foundation/rtl/Format.h"
#include "host/ApplicationQt.h"
#include "host/ParametresProcessus.h"
#include "platform/SdNotify.h"
#include "platform/SystemdUnits.h"

#include <memory>

TLX_CLASS_IMPL(TServiceNTVeltrane)
TLX_CLASS_IMPL(TServiceControlManager)

namespace sd = platform::systemd;

namespace {

std::unique_ptr<TServiceNTVeltrane> g_service;

constexpr const char16_t* kMessagesEtat[] = {
    u"Le service %s a été supprimé, son unité systemd n'existe plus.",
    u"Le service %s est arrêté mais systemd garde son unité chargée : lancez « systemctl daemon-reload » "
    u"ou recommencez l'opération.",
    u"Le service %s est en cours de démarrage ...",
    u"Le service %s est en cours d'arrêt ...",
    u"Le service %s est lancé ...",
    u"Le service %s est en cours de redémarrage ...",
    u"Le service %s va être suspendu ...",
    u"Le service %s est suspendu ...",
};

bool CommencePar(StringView s, StringView debut) {
    return s.substr(0, debut.size()) == debut;
}

} // namespace

TServiceNTVeltrane::TServiceNTVeltrane(bool AEstLance) : FEstLance(AEstLance) {}

bool TServiceNTVeltrane::LireCommutateurService() {
    for (int32_t i = 1; i <= ParamCount(); ++i) {
        String p = ParamStr(i);
        if (p.size() == 4 && (p[0] == u'-' || p[0] == u'/') && SameText(StringView(p).substr(1), u"svc"))
            return true;
    }
    return false;
}

String TServiceNTVeltrane::ParametreLigneDeCommande(const String& AParametre) {
    return u" " + FromUtf8(sd::QuoteExecArgument(ToUtf8(AParametre)));
}

void TServiceNTVeltrane::ReporterEtat() {
    if (!FHServiceStatus) return;
    switch (FServiceStatus.dwCurrentState) {
    case SERVICE_RUNNING:
        platform::SdNotify("READY=1\nSTATUS=" + (FTexteEnService.empty() ? std::string("En service")
                                                                       : ToUtf8(FTexteEnService)));
        break;
    case SERVICE_STOP_PENDING:
        platform::SdNotify("STOPPING=1\nSTATUS=Arrêt en cours");
        break;
    case SERVICE_STOPPED:
        platform::SdNotify("STATUS=Arrêté");
        break;
    default:
        break;
    }
}

void TServiceNTVeltrane::Demarrer() {
    FStartThread = true;
    FServiceStatus.dwServiceType = 0x30;
    FServiceStatus.dwCurrentState = SERVICE_START_PENDING;
    FServiceStatus.dwControlsAccepted = 1;
    FHServiceStatus = true;
    // The start-pending state is not reported: the manager takes the service as starting until
    // SignalerDemarre reports it running, once the launch has put everything in place.
    FServiceStatus.dwCheckPoint = 0;
    FServiceStatus.dwWaitHint = 0;
}

void TServiceNTVeltrane::SignalerDemarre() {
    if (!FHServiceStatus || FServiceStatus.dwCurrentState != SERVICE_START_PENDING) return;
    FServiceStatus.dwCurrentState = SERVICE_RUNNING;
    ReporterEtat();
}

void TServiceNTVeltrane::CtrlHandler(uint32_t AControle) {
    if (!g_service || AControle != SERVICE_CONTROL_STOP) return;
    TServiceNTVeltrane& s = *g_service;
    s.FServiceStatus.dwCurrentState = SERVICE_STOP_PENDING;
    s.FServiceStatus.dwWin32ExitCode = 0;
    s.FServiceStatus.dwCheckPoint = 0;
    s.FServiceStatus.dwWaitHint = 0;
    s.ReporterEtat();
    s.FArretEnCours = true;
    TApplicationQt::PosterQuitter();
}

void TServiceNTVeltrane::Arreter() {
    if (FArretEnCours) return;
    if (g_service.get() == this) CtrlHandler(SERVICE_CONTROL_STOP);
}

void TServiceNTVeltrane::ArreterThreadService() {
    if (!FStartThread) return;
    FServiceStatus.dwCurrentState = SERVICE_STOPPED;
    ReporterEtat();
    FStartThread = false;
}

TServiceNTVeltrane& ServiceNTVeltrane() {
    if (!g_service) RecreerServiceNTVeltrane();
    return *g_service;
}

void RecreerServiceNTVeltrane() {
    g_service = std::make_unique<TServiceNTVeltrane>(TServiceNTVeltrane::LireCommutateurService());
}

bool TServiceControlManager::InstallerServiceNT(const TServiceNTVeltrane& AService) {
    if (AService.FEstLance) return false;
    sd::ServiceUnit u;
    u.Name = ToUtf8(AService.FIdentifiant);
    u.DisplayName = ToUtf8(PrefixeVeltrane + AService.FTitre);
    u.Description = ToUtf8(AService.FDescription);
    u.Group = ToUtf8(AService.FNomGroupe);
    u.ExecStart = sd::QuoteExecArgument(ToUtf8(CheminExecutable())) +
                  ToUtf8(AService.FParametresLigneDeCommande) + " -svc";
    u.MaxOpenFiles = TServiceNTVeltrane::NbMaxFichiersOuverts;
    return sd::InstallService(u);
}

bool TServiceControlManager::DesinstallerServiceNT(const TServiceNTVeltrane& AService) {
    return DesinstallerServiceNT(AService.FIdentifiant);
}

bool TServiceControlManager::DesinstallerServiceNT(const String& ANomService) {
    return sd::RemoveService(ToUtf8(ANomService));
}

bool TServiceControlManager::IlExisteUnServiceVeltrane() {
    for (auto& u : sd::ListServices())
        if (CommencePar(FromUtf8(u.DisplayName), PrefixeVeltrane)) return true;
    return false;
}

bool TServiceControlManager::IlExisteUnServiceVeltrane(const String& ACritereTitre,
                                                       const String& AFichierExe) {
    std::vector<String> idents, titres;
    return ChercherServicesVeltrane(idents, titres, ACritereTitre, AFichierExe);
}

bool TServiceControlManager::ChercherServicesVeltrane(std::vector<String>& AIdentsSvc,
                                                      std::vector<String>& ATitresSvc,
                                                      const String& ACritereTitre,
                                                      const String& AFichierExe) {
    bool trouve = false;
    String exe = AnsiLowerCase(AFichierExe);
    for (auto& u : sd::ListServices()) {
        String titre = FromUtf8(u.DisplayName);
        if (!CommencePar(titre, PrefixeVeltrane)) continue;
        if (!ACritereTitre.empty() && Pos(ACritereTitre, titre) == 0) continue;
        if (!exe.empty()) {
            String chemin = AnsiLowerCase(FromUtf8(u.ExecStart));
            if (!CommencePar(chemin, exe) && !CommencePar(chemin, u"\"" + exe + u"\"")) continue;
        }
        AIdentsSvc.push_back(FromUtf8(u.Name));
        ATitresSvc.push_back(titre);
        trouve = true;
    }
    return trouve;
}

void TServiceControlManager::DesinstallerServicesVeltrane(const String& ACritereTitre, String& AMessage) {
    AMessage.clear();
    std::vector<String> idents, titres;
    ChercherServicesVeltrane(idents, titres, ACritereTitre, String());
    for (size_t i = 0; i < idents.size(); ++i) {
        // The unit file is gone when RemoveService returns: no need to wait for the manager.
        DesinstallerServiceNT(idents[i]);
        uint32_t etat = EtatDuServiceNT(idents[i]);
        if (etat > 7) continue;
        if (!AMessage.empty()) AMessage += u"\r\n";
        AMessage += Format(kMessagesEtat[etat], titres[i]);
    }
}

bool TServiceControlManager::ServiceNTEstInstalle(const TServiceNTVeltrane& AService) {
    return EtatDuServiceNT(AService) != 0;
}

bool TServiceControlManager::ServiceNTEstInstalle(const String& ANomService) {
    return EtatDuServiceNT(ANomService) != 0;
}

uint32_t TServiceControlManager::EtatDuServiceNT(const TServiceNTVeltrane& AService) {
    return EtatDuServiceNT(AService.FIdentifiant);
}

uint32_t TServiceControlManager::EtatDuServiceNT(const String& ANomService) {
    return sd::QueryServiceState(ToUtf8(ANomService));
}

bool TServiceControlManager::StopperServiceNT(const String& ANomService) {
    return sd::StopService(ToUtf8(ANomService));
}
