#pragma once
// The replacements of resources in the course-resource links of a base: for each link (its
// article number), which resource of the link's kind replaces the link's resource in each week
// (0: none). Every read and write is limited to the map's filter of weeks. The server never makes
// one; it reaches a course-resource service as an object parameter and the engine applies it.
// Only the map and its fields are here; reading and writing replacements come with the engine.
//
// Its contents on the connection (integers little-endian), links and resources as idents, so
// that the receiving base finds its own numbers:
//
//   size  field
//   7     the filter's weeks (a TypeDomaineHebdomadaire)
//   ...   the stored name of the course-resource link table (string)
//   4     n, the number of links with replacements (Integer)
//   n ×   in ascending link number: the link's ident (Cardinal), then for weeks 1 to 52 the
//         ident of the replacing resource in the table of the link's kind, 0 for none (Cardinal)
//
// Writing raises for a map without a base, a link or a resource that no longer exists. Reading
// raises for a table name the receiving base does not hold, a count beyond the bytes left, an
// unknown or repeated link, a link of a kind without a table and an unknown resource; the map
// read is on the receiving base.

#include "data/valuetypes/VecteursSemaine.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/ObjetSerialisable.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class TBaseXiBrv;

class TSubstitutionRessources : public TObjetSerialisable {
    TLX_CLASS(TSubstitutionRessources, TObjetSerialisable)

public:
    // The virtual constructor of a map read from the connection (owned unless counted).
    explicit TSubstitutionRessources(bool AvecComptageReferences = false)
        : TObjetSerialisable(AvecComptageReferences) {}
    // An empty map on the base (not owned), limited to the weeks of the filter.
    TSubstitutionRessources(TBaseXiBrv* ABase, const TypeDomaine& ADomaineFiltre)
        : TObjetSerialisable(false), FDomaineFiltre(ADomaineFiltre), FBase(ABase) {}

    const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }
    TBaseXiBrv* Base() const { return FBase; }
    // The week vector of each link that has replacements, owned by the map.
    std::unordered_map<uint32_t, std::unique_ptr<TVecteurSemaineCardinal>>& Vecteurs() { return FVecteurs; }
    const std::unordered_map<uint32_t, std::unique_ptr<TVecteurSemaineCardinal>>& Vecteurs() const {
        return FVecteurs;
    }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    std::unordered_map<uint32_t, std::unique_ptr<TVecteurSemaineCardinal>> FVecteurs;
    TypeDomaine FDomaineFiltre{};
    TBaseXiBrv* FBase = nullptr;
};
