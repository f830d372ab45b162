#pragma once
// Half-day occupation: which mornings, afternoons and days the resource evaluated already works.
//
// TContrainteRepartitionDemiJournees walks the cousins and records, per day of the week, the
// weeks in which the resource has a course in the morning (one starts before the lunch range),
// in the afternoon (one ends in or after the place that closes the lunch range), at all, and
// over the lunch range. Its three descendants (level 3) read that record in Finaliser:
//
//   TContraintePlagesHorairesGaranties      a teacher's guaranteed free days and half-days;
//   TContrainteMaxDemiJourneesTravaillees   the most mornings and afternoons a teacher, class
//                                           or class part works, and no full day for one that
//                                           works by half-days;
//   TContrainteRemplacementOuDejaPresent    a substitute already present that day or half-day
//                                           (substitute set only).
//
// The first two are in both sets; main thread only.

#include "engine/constraints/ContraintesCours.h"

#include <array>
#include <cstdint>
#include <vector>

class TContrainteRepartitionDemiJournees : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteRepartitionDemiJournees, TContrainteIndirecteCours)
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;

    enum TypeOccupationDemiJournee : uint8_t { odjMatin, odjSoir, odjJournee, odjDemiPension };

    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    bool CousinLuEnPlace() const override { return true; }

    // The weeks in which the resource has some cousin course.
    const TypeDomaine& DomaineOuCousins() const { return FDomaineOuCousins; }
    // Of day 0 to 6: the weeks in which the resource is busy in that part of the day.
    const TypeDomaine& Occupation(uint32_t AJour, TypeOccupationDemiJournee AGenre) const {
        return FOccupation[AJour][AGenre];
    }
    bool Occupe(uint32_t AJour, TypeOccupationDemiJournee AGenre, uint32_t ASemaine) const {
        return AJour < 7 && FOccupation[AJour][AGenre].Contient(ASemaine);
    }

protected:
    // Whether start place APlace of the day is skipped in the week because a cousin is in the
    // way there (not when the options ask for diagnostics without permutations).
    bool PlaceSautee(uint32_t AJour, uint32_t APlaceDuJour, uint32_t ASemaine) const;
    // The day's cousins in the way, for the traversal's exclusions; empty when none.
    std::span<const TypeDomaine> ExclusDuJour(uint32_t AJour) const;

    TypeDomaine FDomaineOuCousins;
    std::array<std::array<TypeDomaine, 4>, 7> FOccupation{};
};

class TContraintePlagesHorairesGaranties : public TContrainteRepartitionDemiJournees {
    TLX_CLASS(TContraintePlagesHorairesGaranties, TContrainteRepartitionDemiJournees)
public:
    using TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees;

    // The default rule; a teacher guaranteed some free day or half-day.
    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteMaxDemiJourneesTravaillees : public TContrainteRepartitionDemiJournees {
    TLX_CLASS(TContrainteMaxDemiJourneesTravaillees, TContrainteRepartitionDemiJournees)
public:
    using TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees;

    // The default rule; a teacher, class or class part that works by half-days or has a limit
    // of mornings or afternoons (8: none).
    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteRemplacementOuDejaPresent : public TContrainteRepartitionDemiJournees {
    TLX_CLASS(TContrainteRemplacementOuDejaPresent, TContrainteRepartitionDemiJournees)
public:
    using TContrainteRepartitionDemiJournees::TContrainteRepartitionDemiJournees;

    // The default rule and a teacher.
    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

private:
    // Finaliser's days and half-days forbidden, each kind written in one pass when the grid
    // allows it; emptied, not freed.
    std::vector<TypeEtendueInterdite> FJours;
    std::vector<TypeEtendueInterdite> FDemiJournees;
};
