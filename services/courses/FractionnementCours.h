#pragma once
// The split of a normal course by weeks: the course keeps the given weeks and a copy of it
// takes its other weeks of the school year, with its placement on them and the arrangements
// (cancellations, substitutes) of those weeks. A child course splits its father.
//
// The split writes through the course service (duplication, compaction hold) and the
// placement service (week reduction, unplacing); it opens no transaction of its own: the
// caller commits when the refusal set is empty and rolls back otherwise. Exceptions of the
// services called pass through.

#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "foundation/calendar/Domaine.h"

#include <cstdint>
#include <utility>
#include <vector>

class TServiceCoursDirect;
class TBaseXiBrv;

// The weeks of the school year: 1 to the week of its last date, all 52 from 52 weeks on.
TypeDomaine SemainesDeLAnneeScolaire(TBaseXiBrv* ABase);

// The week labels of a course on some weeks, as (week, label), to go with those weeks'
// cancellations to another course: read before the cancellations move (which drops them from
// the course), given after to the weeks the other course is placed on, over what it carries
// there, through the label service.
std::vector<std::pair<uint32_t, uint32_t>> EtiquettesDesSemaines(TBaseXiBrv* ABase, uint32_t ACours,
                                                                 const TypeDomaine& ASemaines);
void DonnerEtiquettesDesSemaines(TServiceCoursDirect* AService, uint32_t ACours,
                                 const std::vector<std::pair<uint32_t, uint32_t>>& AEtiquettes);

class TFractionnementCours {
public:
    explicit TFractionnementCours(TServiceCoursDirect* AService);

    // Nothing is done (no refusal, no course) when the course is not a normal one, when its
    // potential weeks miss ADomaine, or when it would give the copy only weeks without any
    // working day.
    void FractionnerCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, TypeRefus& ARefus,
                                    uint32_t& ACoursCree);

private:
    TypeRefus FractionnerCoursPlace(uint32_t ACours, const TypeDomaine& ADomaine, bool ADeposerCopie,
                                    bool ADeposerOriginal, uint32_t& ACoursCree);
    TypeRefus CreerCopieFractionnement(uint32_t ACours, const TypeDomaine& ADomaineOrigine,
                                       const TypeDomaine& ADomaineCopie, bool ADeposerCopie,
                                       uint32_t& ACoursCree);
    // The violations of the father's children go to the children of its copy.
    void MajViolationsFilsFractionnes(uint32_t APere, uint32_t ACopie);
    // The cancellations of the weeks go to the copy; with substitutes on them, everything goes
    // through the substitutes' service.
    void TransfererAmenagements(uint32_t ACours, uint32_t ACopie, const TypeDomaine& ADomaine);
    // The lesson-book entries lying within the weeks go to the copy.
    void DonnerCahiersDesSemaines(uint32_t ACours, uint32_t ACopie, const TypeDomaine& ADomaine);
    TypeRefus DeposerPartieFractionnee(uint32_t ACours, const TypeDomaine& ADomaineCede,
                                       bool ADeposerOriginal);

    TServiceCoursDirect* FService;
    TBaseXiBrv* FBase;
};
