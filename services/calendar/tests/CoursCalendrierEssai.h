#pragma once
// The course API over the direct course service, for the calendar services' steps that move
// courses: the service's own setters, with a list of courses to refuse.

#include "declarations/courses/ServicesCours.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/people/tests/PersonnesEssai.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

// The real direct course service, except that the courses named in Refuses are refused their
// alternation and calendar (and left as they are), as a locked course would be.
class TCoursDirectRefusCalendrierEssai : public TServiceCoursDirect {
public:
    using TServiceCoursDirect::TServiceCoursDirect;

    TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                         uint32_t AAlternance) override {
        return SaufRefuses(AListeCours, [&](std::span<const uint32_t> ACours) {
            return TServiceCoursDirect::ModifierAlternance(ACours, ADomaine, AAlternance);
        });
    }
    TypeRefusMultiple ModifierCalendrier(std::span<const uint32_t> AListeCours, uint32_t ACalendrier) override {
        return SaufRefuses(AListeCours, [&](std::span<const uint32_t> ACours) {
            return TServiceCoursDirect::ModifierCalendrier(ACours, ACalendrier);
        });
    }
    std::vector<uint32_t> Refuses;

private:
    TypeRefusMultiple SaufRefuses(std::span<const uint32_t> ACours,
                                  const std::function<TypeRefusMultiple(std::span<const uint32_t>)>& AReel) {
        std::vector<uint32_t> acceptes;
        int32_t refuses = 0;
        for (uint32_t c : ACours)
            if (std::find(Refuses.begin(), Refuses.end(), c) == Refuses.end()) acceptes.push_back(c);
            else ++refuses;
        TypeRefusMultiple r = AReel(acceptes);
        if (refuses > 0) r.push_back({CODE_REFUS_COURS_VERROUILLE, refuses});
        return r;
    }
};

// Serves the course API over that direct service on the base's list, as the base's wiring does
// (the course tags a course's deletion reaches too, unless the list has them already).
template <class F>
TCoursDirectRefusCalendrierEssai* ServirCoursCalendrierEssai(F& AFixture) {
    if (!ServiceDeListe<IServiceRelationCoursEtiquette>(AFixture.Liste.get()))
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(AFixture.Liste.get(), AFixture.Base());
    auto* direct = TServiceInvocable::Creer<TCoursDirectRefusCalendrierEssai>(AFixture.Liste.get(), AFixture.Base());
    TServiceInvocable::Creer<TAPICoursNormal>(AFixture.Liste.get(), AFixture.Base());
    return direct;
}
