#include "engine/violations/ViolationsPourAssouplissement.h"

IViolationsPourAssouplissement* G_ViolationsPourAssouplissement = nullptr;

namespace {

// The identity itself is left out when a course is, as the manager's questions do.
bool EstSemblableAutre(const TypeViolationSemblable& AViolation, const TypeIdentiteViolation& AIdentite,
                       const TypeDomaine& ADomaine, uint32_t ASaufCours) {
    return !AViolation.Semaines.EstDisjoint(ADomaine) &&
           (ASaufCours == 0 || ComparerIdentitesViolations(&AViolation.Identite, &AIdentite) != 0);
}

} // namespace

int32_t NombreDeViolationsSemblables(std::span<const TypeViolationSemblable> AListe,
                                     const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                     uint32_t ASaufCours) {
    int32_t nombre = 0;
    for (const TypeViolationSemblable& v : AListe)
        if (EstSemblableAutre(v, AIdentite, ADomaine, ASaufCours)) ++nombre;
    return nombre;
}

bool ViolationSemblableMemesJours(std::span<const TypeViolationSemblable> AListe,
                                  const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                  uint32_t ASaufCours) {
    for (const TypeViolationSemblable& v : AListe)
        if (v.Identite.FPremierJour <= AIdentite.FDernierJour && AIdentite.FPremierJour <= v.Identite.FDernierJour &&
            EstSemblableAutre(v, AIdentite, ADomaine, ASaufCours))
            return true;
    return false;
}
