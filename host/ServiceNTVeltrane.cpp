#include "host/ServiceNTVeltrane.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationQt.h"
#include "host/ParametresProcessus.h"
#include "platform/SdNotify.h"
#include "platform/SystemdUnits.h"

#include <filesystem>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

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

constexpr const char16_t* SNomUniteInvalide =
    u"« %s » ne peut pas nommer une unité systemd : des lettres, des chiffres et « :_.- » seulement, au plus "
    u"200 caractères, sans « - » ni « . » en tête.";
constexpr const char16_t* SUniteExistante =
    u"Le service %s existe déjà (%s) : supprimez-le d'abord (-DesinstallerServiceNT -Identifiant %s).";
constexpr const char16_t* SUniteAbsente = u"Il n'existe pas de service %s (%s).";
constexpr const char16_t* SCheminCache =
    u"Le service ne verrait pas %s : /tmp et /var/tmp lui sont propres (PrivateTmp=), /home, /root et "
    u"/run/user lui sont cachés (ProtectHome=). Placez ce fichier ailleurs, par exemple sous /opt ou /srv.";
constexpr const char16_t* SFichierSecretInvalide =
    u"Le fichier %s doit être un fichier ordinaire que seul root peut lire (chmod 0400).";
constexpr const char16_t* SEcritureImpossible = u"Écriture impossible de %s (%s). Veuillez renouveler l'opération plus tard.";
constexpr const char16_t* SMotDePasseService =
    u"Le mot de passe du superviseur (SPR) est dans %s, que seul root peut lire : le service le prend à son "
    u"premier démarrage.";
constexpr const char16_t* SDonneesService =
    u"Le service garde ses données et ses paramètres dans %s : il y sert sa propre base, vide à son premier "
    u"démarrage.";
constexpr const char16_t* SPortsReserves =
    u"Ses ports, %s tant que ses paramètres ne les changent pas, sont réservés (%s) : le système ne les donne "
    u"plus à ses connexions sortantes";
constexpr const char16_t* SPortsReservesAuDemarrage =
    u", à partir de son prochain démarrage (ou de « sysctl --system »)";
constexpr const char16_t* SVoisinManquant =
    u"Attention : %s (%s) manque à côté de l'exécutable : copiez-le dans %s, sans quoi le service ne le trouvera "
    u"pas.";

String g_executableService;

std::vector<std::pair<std::string, String>>& VoisinsExecutable() {
    static std::vector<std::pair<std::string, String>> voisins;
    return voisins;
}

std::vector<uint16_t>& PortsServiceDeclares() {
    static std::vector<uint16_t> ports;
    return ports;
}

// "49500", "49500 et 55200", "1, 2 et 3".
String ListePorts(const std::vector<uint16_t>& APorts) {
    String r;
    for (size_t i = 0; i < APorts.size(); ++i) {
        if (i > 0) r += i + 1 == APorts.size() ? u" et " : u", ";
        r += IntToStr(int32_t(APorts[i]));
    }
    return r;
}

// The parameters of the service's command line as ParametreLigneDeCommande wrote them (a blank
// and the parameter quoted), read back.
std::vector<String> MotsLigneDeCommande(const String& ALigne) {
    std::vector<String> mots;
    for (size_t i = 0; i < ALigne.size(); ++i) {
        if (ALigne[i] != u'"') continue;
        String mot;
        for (++i; i < ALigne.size() && ALigne[i] != u'"'; ++i) {
            const char16_t c = ALigne[i];
            const bool double_ = (c == u'%' || c == u'$') && i + 1 < ALigne.size() && ALigne[i + 1] == c;
            if (c == u'\\' && i + 3 < ALigne.size() && ALigne[i + 1] == u'x') {
                mot += char16_t(StrToIntDef(u"$" + ALigne.substr(i + 2, 2), u'?'));
                i += 3;
            } else if (c == u'\\' && i + 1 < ALigne.size()) {
                mot += ALigne[++i];
            } else {
                mot += c;
                if (double_) ++i;
            }
        }
        mots.push_back(mot);
    }
    return mots;
}

// A parameter of the service's command line that names a file: it begins with "/" and holds
// another "/" or names something that exists ("/svc" and its like are switches).
bool EstCheminParametre(const String& AParametre) {
    if (AParametre.empty() || AParametre[0] != u'/') return false;
    std::error_code e;
    return AParametre.find(u'/', 1) != String::npos || std::filesystem::exists(ToUtf8(AParametre), e);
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

String TexteEtatServiceNT(uint32_t AEtat, const String& ATitre) {
    return AEtat < std::size(kMessagesEtat) ? Format(kMessagesEtat[AEtat], ATitre) : String();
}

void DeclarerVoisinExecutable(const char* AFichier, const char16_t* ARole) {
    VoisinsExecutable().emplace_back(AFichier, ARole);
}

void RetirerVoisinExecutable(const char* AFichier) {
    std::erase_if(VoisinsExecutable(), [AFichier](const auto& AVoisin) { return AVoisin.first == AFichier; });
}

void DeclarerPortsService(std::vector<uint16_t> APorts) {
    PortsServiceDeclares() = std::move(APorts);
}

const std::vector<uint16_t>& PortsService() {
    return PortsServiceDeclares();
}

String TServiceControlManager::ExecutableService() {
    return g_executableService.empty() ? CheminExecutable() : g_executableService;
}

void TServiceControlManager::DefinirExecutableService(const String& AChemin) {
    g_executableService = AChemin;
}

bool TServiceControlManager::InstallerServiceNT(const TServiceNTVeltrane& AService) {
    String message;
    return InstallerServiceNT(AService, message);
}

bool TServiceControlManager::InstallerServiceNT(const TServiceNTVeltrane& AService, String& AMessage) {
    AMessage.clear();
    if (AService.FEstLance) return false;
    const std::string executable = ToUtf8(ExecutableService());
    const std::string dossier = std::filesystem::path(executable).parent_path().string();
    sd::ServiceUnit u;
    u.Name = ToUtf8(AService.FIdentifiant);
    u.DisplayName = ToUtf8(PrefixeVeltrane + AService.FTitre);
    u.Description = ToUtf8(AService.FDescription);
    u.Group = ToUtf8(AService.FNomGroupe);
    u.ExecStart = sd::QuoteExecArgument(executable) + ToUtf8(AService.FParametresLigneDeCommande) + " -svc";
    u.MaxOpenFiles = TServiceNTVeltrane::NbMaxFichiersOuverts;
    if (sd::ValidServiceName(u.Name))
        u.Credentials.push_back({cCredentialMotDePasseSPR, sd::CredentialPath(u.Name, cCredentialMotDePasseSPR)});
    // What the service opens outside its own folders: its executable and what lies beside it,
    // the paths its command line names (each parameter written as ParametreLigneDeCommande
    // writes it: a blank and the parameter quoted).
    u.Paths.push_back(executable);
    for (const String& p : MotsLigneDeCommande(AService.FParametresLigneDeCommande))
        if (EstCheminParametre(p)) u.Paths.push_back(ToUtf8(p));
    u.ReservedPorts = PortsService();
    sd::InstallError erreur;
    bool portsReserves = false;
    if (!sd::InstallService(u, &erreur, &portsReserves)) {
        const String chemin = FromUtf8(erreur.Path);
        switch (erreur.Refusal) {
        case sd::InstallRefusal::InvalidName:
            AMessage = Format(SNomUniteInvalide, AService.FIdentifiant);
            break;
        case sd::InstallRefusal::Exists:
            AMessage = Format(SUniteExistante, AService.FIdentifiant, chemin, AService.FIdentifiant);
            break;
        case sd::InstallRefusal::HiddenPath:
            AMessage = Format(SCheminCache, chemin);
            break;
        case sd::InstallRefusal::CredentialFile:
            AMessage = Format(SFichierSecretInvalide, chemin);
            break;
        default:
            AMessage = Format(SEcritureImpossible, chemin, SysErrorMessage(erreur.Error));
            break;
        }
        return false;
    }
    AMessage = Format(SMotDePasseService, FromUtf8(u.Credentials.front().Path)) + u"\n" +
               Format(SDonneesService, FromUtf8(sd::ServiceStateFolder(u.Name) + "/"));
    if (!u.ReservedPorts.empty())
        AMessage += u"\n" +
                    Format(SPortsReserves, ListePorts(u.ReservedPorts), FromUtf8(sd::ReservedPortsPath(u.Name))) +
                    (portsReserves ? String() : String(SPortsReservesAuDemarrage)) + u".";
    for (const auto& [fichier, role] : VoisinsExecutable()) {
        std::error_code e;
        if (!std::filesystem::is_regular_file(dossier + "/" + fichier, e))
            AMessage += u"\n" + Format(SVoisinManquant, FromUtf8(fichier), role, FromUtf8(dossier));
    }
    return true;
}

bool TServiceControlManager::DesinstallerServiceNT(const TServiceNTVeltrane& AService) {
    return DesinstallerServiceNT(AService.FIdentifiant);
}

bool TServiceControlManager::DesinstallerServiceNT(const String& ANomService) {
    String refus;
    return DesinstallerServiceNT(ANomService, refus);
}

bool TServiceControlManager::DesinstallerServiceNT(const String& ANomService, String& ARefus) {
    ARefus.clear();
    const std::string nom = ToUtf8(ANomService);
    if (!sd::ValidServiceName(nom)) {
        ARefus = Format(SNomUniteInvalide, ANomService);
        return false;
    }
    if (sd::RemoveService(nom)) return true;
    ARefus = Format(SUniteAbsente, ANomService, FromUtf8(sd::UnitDirectory() + "/" + nom + ".service"));
    return false;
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
        const String texte = TexteEtatServiceNT(EtatDuServiceNT(idents[i]), titres[i]);
        if (texte.empty()) continue;
        if (!AMessage.empty()) AMessage += u"\r\n";
        AMessage += texte;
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
