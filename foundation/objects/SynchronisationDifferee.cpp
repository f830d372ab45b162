#include "foundation/objects/SynchronisationDifferee.h"

#include <cassert>
#include <exception>
#include <utility>
#include <vector>

namespace {

struct TSynchronisationDuFil {
    std::vector<std::function<void()>> Attentes;
    std::exception_ptr Echec;
    int PorteesOuvertes = 0;
};

TSynchronisationDuFil& SynchronisationDuFil() {
    thread_local TSynchronisationDuFil fil;
    return fil;
}

} // namespace

TPorteeSynchronisationDifferee::TPorteeSynchronisationDifferee(bool ASolderALaFin) : FSolderALaFin(ASolderALaFin) {
    ++SynchronisationDuFil().PorteesOuvertes;
}

TPorteeSynchronisationDifferee::~TPorteeSynchronisationDifferee() {
    if (FSolderALaFin) SolderSynchronisationSansLever();
    --SynchronisationDuFil().PorteesOuvertes;
}

bool SynchronisationDifferable() {
    const TSynchronisationDuFil& fil = SynchronisationDuFil();
    return fil.PorteesOuvertes > 0 && !fil.Echec;
}

bool SynchronisationDue() {
    const TSynchronisationDuFil& fil = SynchronisationDuFil();
    return !fil.Attentes.empty() || fil.Echec;
}

void DifererSynchronisation(std::function<void()> AAttente) {
    TSynchronisationDuFil& fil = SynchronisationDuFil();
    assert(fil.PorteesOuvertes > 0);
    fil.Attentes.push_back(std::move(AAttente));
}

void SolderSynchronisation() {
    TSynchronisationDuFil& fil = SynchronisationDuFil();
    if (fil.Echec) std::rethrow_exception(std::exchange(fil.Echec, nullptr));
    if (fil.Attentes.empty()) return;
    // Taken out first: each settled once, whatever it raises; a wait may owe again meanwhile.
    const std::vector<std::function<void()>> attentes = std::exchange(fil.Attentes, {});
    std::exception_ptr echec;
    for (const std::function<void()>& attente : attentes) {
        try {
            attente();
        } catch (...) {
            if (!echec) echec = std::current_exception();
        }
    }
    if (echec) std::rethrow_exception(echec);
}

void SolderSynchronisationSansLever() noexcept {
    TSynchronisationDuFil& fil = SynchronisationDuFil();
    if (fil.Attentes.empty()) return;
    try {
        SolderSynchronisation();
    } catch (...) {
        fil.Echec = std::current_exception();
    }
}
