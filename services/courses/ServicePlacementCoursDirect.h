#pragma once
// The server's entry for putting courses on the timetable grid, moving them and taking them off:
// each request is checked against the course's structure (simple, father, child), its state and
// its weeks, the move itself is handed to the engine inside the service's transaction, and the
// flags a move can invalidate (volatile children, grouped printing of a father, automatic
// alternation) are repaired afterwards. It also changes the potential weeks of courses, each
// course unplaced, rewritten and placed again in a transaction of its own, and drives the
// engine's violation manager.
//
// Refusals of a placement are no exceptions: the blocking conditions come back as the result and
// the cousins in the way in ACousinsGenants. Unplacing and week changes count their refusals per
// code; bad arguments raise before anything changes.

#include "declarations/courses/ServicesPlacementCours.h"
#include "services/courses/ServiceAccesCoursDirect.h"

class TServicePlacementCoursDirect : public TServiceAccesCoursDirect, public virtual IServicePlacementCoursDirect {
    TLX_CLASS(TServicePlacementCoursDirect, TServiceAccesCoursDirect)
    TLX_INTERFACES(IServicePlacementCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;
    void DeclarerProxies() override;

    // A simple course or a father; ADuree 0: the course's own.
    TypeObstaclesSuperposition Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                      const TypeDomaine& ADomaine, const TypeDomaine& ADomaineSubstitutsProteges,
                                      const TypeOptionsPlacementCours& AOptionsPlacement,
                                      TCardinalDynArray& ACousinsGenants) override;
    // Inside the caller's transaction.
    TypeObstaclesSuperposition PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                         uint32_t ADuree, const TypeDomaine& ADomaine,
                                         const TypeOptionsPlacementCours& AOptions,
                                         TCardinalDynArray& ACousinsGenants) override;
    // Inside the caller's transaction: the courses taken off before a failing one stay off
    // unless the caller rolls back.
    TypeRefusMultiple Deposer(std::span<const uint32_t> AListeCours, const TypeDomaine& ADomaine,
                              const TypeDomaine& ADomaineSubstitutsProteges,
                              const TypeOptionsDeposeCours& AOptionsDepose) override;
    TypeRefusMultiple ModifierDomaine(std::span<const uint32_t> AListeCours,
                                      const TypeDomaine& ADomainePotentielAjoute,
                                      const TypeDomaine& ADomainePotentielEnleve, uint32_t ACalendrier,
                                      bool APourFractionnementSansDepose,
                                      bool AAutoriserReductionVerrouilles) override;
    void ActiverViolations(TypeOptionViolation AAction) override;
    void MettreAJourViolations(std::span<const uint32_t> ACours, const TypeDomaine& ADomaineModifie,
                               uint32_t AAnciennePlaceVraie) override;

private:
    // The year's weeks of the week kind (A, B, or every week).
    TypeDomaine SemainesDuGenre(TypeGenrePeriode AQuinzaine) const;
    // The end of the father's latest child (relative place plus duration), at least 1; 1 for a
    // course that is no father.
    uint32_t DureeMinimale(uint32_t ACours, const TypeCours& ALu) const;
    // Every child of the father has its duration and week kind.
    bool FilsAlignesSurPere(uint32_t APere, const TypeCours& ALu) const;
    // The father's grouped printing dropped when its children no longer line up with it.
    void CorrigerImpressionMonoBloc(uint32_t APere);
    // One course of ModifierDomaine, in its own transaction; its refusals added to AResultat.
    void ModifierDomaineCours(uint32_t ACours, const TypeDomaine& AAjoute, const TypeDomaine& AEnleve,
                              uint32_t ACalendrier, bool APourFractionnementSansDepose,
                              bool AAutoriserReductionVerrouilles, class TAnalyseurSuperposition& AAnalyseur,
                              std::vector<uint32_t>& AASupprimer, TypeRefusMultiple& AResultat);
};
