#include "host/CmdLine.h"

#include "host/ParametresProcessus.h"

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
};

constexpr TCommutateurConnu kCommutateurs[] = {
    {commutateurs::InstallerServiceNT, false},
    {commutateurs::DesinstallerServiceNT, false},
    {commutateurs::DesinstallerServicesNTVeltrane, false},
    {commutateurs::Identifiant, true},
    {commutateurs::Titre, true},
    {commutateurs::Descriptif, true},
    {commutateurs::Groupe, true},
    {commutateurs::NomApplication, true},
    {commutateurs::Critere, true},
    {commutateurs::Install, false},
    {commutateurs::Uninstall, false},
    {commutateurs::UnitTests, false},
    {commutateurs::DllConvBase, true},
    {commutateurs::LogErreurBase, true},
};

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
        if (p.empty() || (p[0] != u'-' && p[0] != u'/')) continue;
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
