#include "foundation/objects/LiberationsDifferees.h"

#include <utility>
#include <vector>

namespace {

struct TLiberationsDuFil {
    std::vector<ComPtr<IInterface>> Objets;
    size_t PorteesOuvertes = 0;
};

TLiberationsDuFil& LiberationsDuFil() {
    thread_local TLiberationsDuFil liberations;
    return liberations;
}

} // namespace

TPorteeLiberationsDifferees::TPorteeLiberationsDifferees(std::vector<ComPtr<IInterface>>* AReprise)
    : FReprise(AReprise) {
    TLiberationsDuFil& fil = LiberationsDuFil();
    FDebut = fil.Objets.size();
    ++fil.PorteesOuvertes;
}

TPorteeLiberationsDifferees::~TPorteeLiberationsDifferees() {
    TLiberationsDuFil& fil = LiberationsDuFil();
    if (FReprise) {
        for (size_t i = FDebut; i < fil.Objets.size(); ++i) FReprise->push_back(std::move(fil.Objets[i]));
        fil.Objets.resize(FDebut);
        --fil.PorteesOuvertes;
        return;
    }
    // Taken out one by one: a release may hand over more, which lands behind and goes too.
    for (size_t i = FDebut; i < fil.Objets.size(); ++i) {
        ComPtr<IInterface> objet = std::move(fil.Objets[i]);
        objet = nullptr;
    }
    fil.Objets.resize(FDebut);
    --fil.PorteesOuvertes;
}

void DifererLiberation(ComPtr<IInterface> AObjet) {
    if (!AObjet) return;
    TLiberationsDuFil& fil = LiberationsDuFil();
    if (fil.PorteesOuvertes > 0) fil.Objets.push_back(std::move(AObjet));
}
