#pragma once
// The replacements of resources in the course-resource links of a base: for each link (its
// article number), which resource of the link's kind replaces the link's resource in each week
// (0: none). Every read and write is limited to the map's filter of weeks. The server never makes
// one; it reaches a course-resource service as an object parameter and the engine applies it.
// Only the map and its fields are here; reading and writing replacements come with the engine.

#include "data/valuetypes/VecteursSemaine.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/Object.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class TBaseXiBrv;

class TSubstitutionRessources : public TObject {
    TLX_CLASS(TSubstitutionRessources, TObject)

public:
    TSubstitutionRessources() = default;
    // An empty map on the base (not owned), limited to the weeks of the filter.
    TSubstitutionRessources(TBaseXiBrv* ABase, const TypeDomaine& ADomaineFiltre)
        : FDomaineFiltre(ADomaineFiltre), FBase(ABase) {}

    const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }
    TBaseXiBrv* Base() const { return FBase; }
    // The week vector of each link that has replacements, owned by the map.
    std::unordered_map<uint32_t, std::unique_ptr<TVecteurSemaineCardinal>>& Vecteurs() { return FVecteurs; }
    const std::unordered_map<uint32_t, std::unique_ptr<TVecteurSemaineCardinal>>& Vecteurs() const {
        return FVecteurs;
    }

private:
    std::unordered_map<uint32_t, std::unique_ptr<TVecteurSemaineCardinal>> FVecteurs;
    TypeDomaine FDomaineFiltre{};
    TBaseXiBrv* FBase = nullptr;
};
