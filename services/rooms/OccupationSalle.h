#pragma once
// The occupation of a room group over the weekly grid, used during one check only: for each
// place, a list of week sets (levels), level k holding the weeks in which exactly k courses use
// the place. Every week set is kept within weeks 1 to 52, so that weeks a client sends past the
// year never count.

#include "foundation/calendar/Domaine.h"

#include <cstdint>
#include <vector>

class TypeOccupSalle {
public:
    // One entry per place, each with the single level 0 holding every week.
    void Clear(uint32_t APlacesParSemaine);
    // One more occupant at the place on the weeks given: each of those weeks moves up one level.
    void IncrOcc(uint32_t APlace, const TypeDomaine& ADomaine);
    // One occupant less: each of those weeks above level 0 moves down one level.
    void DecrOcc(uint32_t APlace, const TypeDomaine& ADomaine);
    // The highest level sharing a week with the weeks given, over every place or at one place.
    uint32_t Max(const TypeDomaine& ADomaine = CDomainePlein) const;
    uint32_t Max(uint32_t APlace, const TypeDomaine& ADomaine = CDomainePlein) const;
    uint32_t NombrePlaces() const { return uint32_t(FOcc.size()); }

private:
    std::vector<std::vector<TypeDomaine>> FOcc;
};
