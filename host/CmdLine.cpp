#include "host/CmdLine.h"

#include "host/ParametresProcessus.h"

#include <filesystem>
#include <system_error>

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
    {commutateurs::InstallerServiceNT, false,
     u"installe le service systemd (son unité), avec -Identifiant, -Titre, -Descriptif, -NomApplication et "
     u"-Groupe, puis s'arrête"},
    {commutateurs::DesinstallerServiceNT, false,
     u"supprime le service systemd -Identifiant (son unité), puis s'arrête"},
    {commutateurs::DesinstallerServicesNTVeltrane, false,
     u"supprime les services systemd dont le titre contient -Critere, puis s'arrête"},
    {commutateurs::Identifiant, true, u"le nom de l'unité systemd du service"},
    {commutateurs::Titre, true, u"le titre du service"},
    {commutateurs::Descriptif, true, u"la description du service"},
    {commutateurs::Groupe, true, u"le groupe du service"},
    {commutateurs::NomApplication, true, u"le nom du produit dans les messages"},
    {commutateurs::Critere, true, u"le texte cherché dans les titres des services à supprimer"},
    {commutateurs::Install, false, u"n'affiche pas le message de l'installation"},
    {commutateurs::Uninstall, false, u"n'affiche pas le message de la suppression"},
    {commutateurs::UnitTests, false,
     u"ne demande pas s'il faut enregistrer en fermant la fenêtre principale"},
    {commutateurs::DllConvBase, true, u"une bibliothèque de conversion de bases de plus"},
    {commutateurs::LogErreurBase, true, u"le fichier où écrire le texte d'une erreur de base"},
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

String TCmdLine::Aide(const String& AProgramme) {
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
    t.pop_back(); // the message ends its own line
    return t;
}
