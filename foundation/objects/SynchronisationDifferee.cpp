#include "foundation/objects/SynchronisationDifferee.h"

#include <cassert>
#include <exception>
#include <utility>

namespace {

struct TSynchronisationDuFil {
    std::function<void()> Attente;
    std::exception_ptr Echec;
    int PorteesOuvertes = 0;
};

TSynchronisationDuFil& SynchronisationDuFil() {
    thread_local TSynchronisationDuFil fil;
    return fil;
}

} // namespace

TPorteeSynchronisationDifferee::TPorteeSynchronisationDifferee() { ++SynchronisationDuFil().PorteesOuvertes; }

TPorteeSynchronisationDifferee::~TPorteeSynchronisationDifferee() {
    SolderSynchronisationSansLever();
    --SynchronisationDuFil().PorteesOuvertes;
}

bool SynchronisationDifferable() {
    const TSynchronisationDuFil& fil = SynchronisationDuFil();
    return fil.PorteesOuvertes > 0 && !fil.Attente && !fil.Echec;
}

void DifererSynchronisation(std::function<void()> AAttente) {
    TSynchronisationDuFil& fil = SynchronisationDuFil();
    assert(fil.PorteesOuvertes > 0 && !fil.Attente);
    fil.Attente = std::move(AAttente);
}

void SolderSynchronisation() {
    TSynchronisationDuFil& fil = SynchronisationDuFil();
    if (fil.Echec) std::rethrow_exception(std::exchange(fil.Echec, nullptr));
    if (!fil.Attente) return;
    // Taken out first: settled once, whatever it raises.
    const std::function<void()> attente = std::exchange(fil.Attente, nullptr);
    attente();
}

void SolderSynchronisationSansLever() noexcept {
    TSynchronisationDuFil& fil = SynchronisationDuFil();
    if (!fil.Attente) return;
    try {
        SolderSynchronisation();
    } catch (...) {
        fil.Echec = std::current_exception();
    }
}
