#include "host/CmdLine.h"

#include "host/ModeFenetres.h"

#include "host/ParametresProcessus.h"

#include <filesystem>
#include <system_error>
#include <utility>

TLX_CLASS_IMPL(TCmdLine)

namespace {

// -1: not counted yet. A count of 0 is not kept.
int32_t g_nombreParametres = -1;
uint32_t g_generationComptee = 0;

bool EstCommutateur(const String& AParametre, StringView ANom) {
    return AParametre.size() == ANom.size() + 1 && (AParametre[0] == u'-' || AParametre[0] == u'/') &&
           StringView(AParametre).substr(1) == ANom;
}

struct TCommutateurConnu {
    const char16_t* Nom;
    bool AvecValeur;
    const char16_t* Aide;
};

constexpr TCommutateurConnu kCommutateurs[] = {
    {cCommutateurFenetres, false,
     u"ouvre la fenêtre d'administration, même sans affichage déclaré (jamais en service ni sous systemd)"},
    {commutateurs::InstallerServiceNT, false,
     u"installe le service systemd : écrit son unité (/etc/systemd/system), réserve ses ports (/etc/sysctl.d : "
     u"le système ne les donne plus à ses connexions sortantes) et, s'il n'existe pas, écrit le fichier du "
     u"premier mot de passe du superviseur (/etc/credstore), puis s'arrête ; le service sert sa propre base, dans "
     u"/var/lib/<Identifiant>/ ; il faut être root, -Identifiant, -Titre, -Descriptif et -NomApplication (-Groupe "
     u"est permis), et l'exécutable hors de /tmp et des dossiers personnels, avec tlx_codec_images.so à côté"},
    {commutateurs::DesinstallerServiceNT, false,
     u"supprime le service systemd -Identifiant (son unité et la réservation de ses ports ; le fichier du mot de "
     u"passe et ses données restent), puis s'arrête ; il faut être root, -Identifiant et -NomApplication"},
    {commutateurs::DesinstallerServicesNTVeltrane, false,
     u"supprime les services systemd dont le titre contient -Critere, puis s'arrête ; il faut être root et "
     u"-Critere"},
    {commutateurs::Identifiant, true, u"le nom de l'unité systemd du service"},
    {commutateurs::Titre, true, u"le titre du service"},
    {commutateurs::Descriptif, true, u"la description du service"},
    {commutateurs::Groupe, true, u"le groupe du service"},
    {commutateurs::NomApplication, true, u"le nom du produit dans les messages"},
    {commutateurs::Critere, true, u"le texte cherché dans les titres des services à supprimer"},
    {commutateurs::Install, false, u"n'affiche pas le message de l'installation"},
    {commutateurs::Uninstall, false, u"n'affiche pas le message de la suppression"},
    {commutateurs::UnitTests, false,
     u"ne demande rien et ne change rien au serveur, qui n'a pas de fenêtre principale (elle ne demanderait "
     u"pas, en se fermant, s'il faut enregistrer)"},
    {commutateurs::DllConvBase, true, u"une bibliothèque de conversion de bases de plus"},
    {commutateurs::LogErreurBase, true, u"le fichier où écrire le texte d'une erreur de base"},
};

// The environment the server reads, one line each.
constexpr std::pair<const char16_t*, const char16_t*> kVariables[] = {
    {u"TLX_FICHIER_MOT_DE_PASSE_SPR", u"un fichier de vous seul : le premier mot de passe du superviseur (SPR)"},
    {u"CREDENTIALS_DIRECTORY", u"sous systemd, le dossier où l'unité le passe (mot-de-passe-spr)"},
    {u"STATE_DIRECTORY, XDG_DATA_HOME", u"le dossier des données (sinon ~/.local/share)"},
    {u"CONFIGURATION_DIRECTORY, XDG_CONFIG_HOME", u"le dossier des paramètres (sinon ~/.config)"},
    {u"LOGS_DIRECTORY", u"le dossier des traces du réseau (sinon celui des données)"},
    {u"TLX_REGISTRY_DIR", u"le dossier du registre (sinon Veltrane/ dans celui des paramètres)"},
    {u"TLX_LOCK_DIR",
     u"le dossier des verrous des instances (sinon RUNTIME_DIRECTORY sous systemd, /run/veltrane pour root, "
     u"XDG_RUNTIME_DIR pour un autre compte) : deux serveurs au plus par dossier"},
    {u"NOTIFY_SOCKET", u"sous systemd, où le serveur se dit prêt"},
    {u"http_proxy, https_proxy, no_proxy", u"les mandataires des requêtes HTTP et HTTPS sortantes"},
    {u"TLX_SYSTEMD_UNIT_DIR, TLX_SYSTEMD_CREDSTORE, TLX_SYSCTL_DIR",
     u"pour -InstallerServiceNT, un autre dossier des unités, des mots de passe et de la réservation des ports"},
};

// The words that ask for the help.
constexpr const char16_t* kAide[] = {u"--help", u"-h", u"-?"};

// A word that begins with "/" and names a file or a folder is a path, not a switch.
bool EstChemin(const String& AParametre) {
    std::error_code e;
    return AParametre[0] == u'/' && std::filesystem::exists(ToUtf8(AParametre), e);
}

} // namespace

int32_t TCmdLine::ParamCount() {
    if (g_nombreParametres > 0 && g_generationComptee == GenerationParametres()) return g_nombreParametres;
    int32_t n = ::ParamCount();
    for (int32_t i = 1; i <= n; ++i)
        if (::ParamStr(i) == u"--") {
            n = i - 1;
            break;
        }
    g_nombreParametres = n > 0 ? n : -1;
    g_generationComptee = GenerationParametres();
    return n;
}

void TCmdLine::ParamStr(int32_t ANumero, String& AResult) {
    AResult = ANumero <= ParamCount() ? ::ParamStr(ANumero) : String();
}

bool TCmdLine::IemeParametreEst(int32_t ANumero, const String& aCommutateur) {
    String p;
    ParamStr(ANumero, p);
    return EstCommutateur(p, aCommutateur);
}

bool TCmdLine::ValeurParam(const String& aCommutateur, String& aValeur) {
    int32_t n = ParamCount();
    for (int32_t i = 0; i <= n; ++i)
        if (IemeParametreEst(i, aCommutateur)) {
            ParamStr(i + 1, aValeur);
            return true;
        }
    return false;
}

void TCmdLine::ParamsDbg(std::vector<String>& AParams) {
    AParams.clear();
    int32_t n = ParamCount(), total = ::ParamCount();
    if (n == total) return;
    for (int32_t i = n + 2; i <= total; ++i) AParams.push_back(::ParamStr(i));
}

bool TCmdLine::CommutateurInconnu(String& AParametre) {
    int32_t n = ParamCount();
    for (int32_t i = 1; i <= n; ++i) {
        String p;
        ParamStr(i, p);
        if (p.empty() || (p[0] != u'-' && p[0] != u'/') || EstChemin(p)) continue;
        if (p.size() == 4 && SameText(StringView(p).substr(1), commutateurs::Svc)) continue;
        const TCommutateurConnu* connu = nullptr;
        for (auto& c : kCommutateurs)
            if (EstCommutateur(p, c.Nom)) connu = &c;
        if (!connu) {
            AParametre = p;
            return true;
        }
        if (connu->AvecValeur) ++i;
    }
    return false;
}

bool TCmdLine::AideDemandee() {
    for (int32_t i = 1; i <= ParamCount(); ++i) {
        String p;
        ParamStr(i, p);
        for (auto* a : kAide)
            if (p == a) return true;
    }
    return false;
}

String TCmdLine::Aide(const String& AProgramme, const String& AComplement) {
    String t =
        u"Utilisation : " + AProgramme +
        u" [commutateurs]\n"
        u"Sans commutateur de service, le serveur démarre au premier plan ; Ctrl+C ou SIGTERM l'arrête "
        u"(systemctl stop pour le service).\n"
        u"Un commutateur commence par \"-\" ou \"/\" ; la casse compte. Les paramètres qui suivent \"--\" "
        u"sont réservés au débogage.\n\n";
    auto ligne = [&t](const String& ACommutateur, const String& AAide) {
        String gauche = u"  " + ACommutateur;
        if (gauche.size() < 36) gauche.append(36 - gauche.size(), u' ');
        t += gauche + u" " + AAide + u"\n";
    };
    ligne(u"-svc", u"démarrage par systemd (la ligne ExecStart= de l'unité du service)");
    for (const auto& c : kCommutateurs)
        ligne(u"-" + String(c.Nom) + (c.AvecValeur ? u" <valeur>" : u""), c.Aide);
    ligne(u"--help, -h, -?", u"affiche cette aide");
    t += u"\nVariables d'environnement :\n";
    for (const auto& [nom, aide] : kVariables) ligne(nom, aide);
    if (!AComplement.empty()) t += u"\n" + AComplement + u"\n";
    t.pop_back(); // the message ends its own line
    return t;
}
