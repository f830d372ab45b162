#include "host/ParametresProcessus.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

std::optional<std::vector<String>> g_parametres;
uint32_t g_generation = 0;

std::vector<String> LireParametresSysteme() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string tout{std::istreambuf_iterator<char>(in), {}};
    std::vector<String> r;
    for (size_t debut = 0; debut < tout.size();) {
        size_t fin = tout.find('\0', debut);
        if (fin == std::string::npos) fin = tout.size();
        r.push_back(FromUtf8(std::string_view(tout).substr(debut, fin - debut)));
        debut = fin + 1;
    }
    if (r.empty()) r.emplace_back();
    r[0] = CheminExecutable();
    return r;
}

const std::vector<String>& Parametres() {
    if (!g_parametres) g_parametres = LireParametresSysteme();
    return *g_parametres;
}

} // namespace

void DefinirParametresProcessus(int argc, char** argv) {
    std::vector<String> r;
    for (int i = 0; i < argc; ++i) r.push_back(FromUtf8(argv[i] ? argv[i] : ""));
    if (r.empty()) r.emplace_back();
    String exe = CheminExecutable();
    if (!exe.empty()) r[0] = exe;
    DefinirParametresProcessus(std::move(r));
}

void DefinirParametresProcessus(std::vector<String> AParametres) {
    if (AParametres.empty()) AParametres.emplace_back();
    g_parametres = std::move(AParametres);
    ++g_generation;
}

uint32_t GenerationParametres() {
    return g_generation;
}

int32_t ParamCount() {
    return int32_t(Parametres().size()) - 1;
}

String ParamStr(int32_t ANumero) {
    const auto& p = Parametres();
    return ANumero >= 0 && size_t(ANumero) < p.size() ? p[size_t(ANumero)] : String();
}

String CheminExecutable() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
    return n > 0 && size_t(n) < sizeof buf ? FromUtf8(std::string_view(buf, size_t(n))) : String();
}
