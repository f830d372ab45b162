#include "platform/Debogueur.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

TDebogueur g_remplacant;

bool TraceurPresent() {
    std::ifstream statut("/proc/self/status");
    std::string ligne;
    const std::string cle = "TracerPid:";
    while (std::getline(statut, ligne))
        if (ligne.compare(0, cle.size(), cle) == 0)
            return std::strtol(ligne.c_str() + cle.size(), nullptr, 10) != 0;
    return false;
}

} // namespace

bool DebogueurPresent() {
    return g_remplacant.Present ? g_remplacant.Present() : TraceurPresent();
}

void PointArretDebogueur() {
    if (g_remplacant.PointArret)
        g_remplacant.PointArret();
    else
        std::raise(SIGTRAP);
}

void EcrireVersDebogueur(std::string_view ATexte) {
    if (g_remplacant.Ecrire) {
        g_remplacant.Ecrire(ATexte);
        return;
    }
    std::string ligne(ATexte);
    ligne += '\n';
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, ligne.data(), ligne.size());
}

void DefinirDebogueur(const TDebogueur* ADebogueur) {
    g_remplacant = ADebogueur ? *ADebogueur : TDebogueur{};
}

} // namespace platform
