#include "services/rooms/OccupationSalle.h"

#include <algorithm>

void TypeOccupSalle::Clear(uint32_t APlacesParSemaine) {
    FOcc.assign(APlacesParSemaine, std::vector<TypeDomaine>{CMasqueDomaine});
}

void TypeOccupSalle::IncrOcc(uint32_t APlace, const TypeDomaine& ADomaine) {
    if (APlace >= FOcc.size()) return;
    const TypeDomaine d = ADomaine * CMasqueDomaine;
    if (d.EstVide()) return;
    std::vector<TypeDomaine>& niveaux = FOcc[APlace];
    if (!(niveaux.back() * d).EstVide()) niveaux.push_back(CDomaineVide);
    // From the top down, so that each week climbs exactly one level.
    for (size_t k = niveaux.size() - 1; k-- > 0;) {
        const TypeDomaine montee = niveaux[k] * d;
        if (montee.EstVide()) continue;
        niveaux[k] = niveaux[k] - montee;
        niveaux[k + 1] = niveaux[k + 1] + montee;
    }
}

void TypeOccupSalle::DecrOcc(uint32_t APlace, const TypeDomaine& ADomaine) {
    if (APlace >= FOcc.size()) return;
    const TypeDomaine d = ADomaine * CMasqueDomaine;
    if (d.EstVide()) return;
    std::vector<TypeDomaine>& niveaux = FOcc[APlace];
    // From the bottom up, so that each week goes down exactly one level.
    for (size_t k = 1; k < niveaux.size(); ++k) {
        const TypeDomaine descente = niveaux[k] * d;
        if (descente.EstVide()) continue;
        niveaux[k] = niveaux[k] - descente;
        niveaux[k - 1] = niveaux[k - 1] + descente;
    }
}

uint32_t TypeOccupSalle::Max(uint32_t APlace, const TypeDomaine& ADomaine) const {
    if (APlace >= FOcc.size()) return 0;
    const TypeDomaine d = ADomaine * CMasqueDomaine;
    const std::vector<TypeDomaine>& niveaux = FOcc[APlace];
    for (size_t k = niveaux.size(); k-- > 1;)
        if (!(niveaux[k] * d).EstVide()) return uint32_t(k);
    return 0;
}

uint32_t TypeOccupSalle::Max(const TypeDomaine& ADomaine) const {
    uint32_t m = 0;
    for (uint32_t p = 0; p < FOcc.size(); ++p) m = std::max(m, Max(p, ADomaine));
    return m;
}
