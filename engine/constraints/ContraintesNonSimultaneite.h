#pragma once
// A resource takes one course at a time; a resource of N occurrences (a room, a room group or a
// teacher) holds at most N at a place and week.
//
// TContrainteNonSimultaneiteRessource (level 3) keeps the course under evaluation off every
// start place from which it would overlap a cousin of a resource that holds one course at a
// time: a class, a class part, a teacher or a room of one occurrence. The overlap is
// DiagOccupeVerrouilleDure when the cousin is imposed, DiagOccupe otherwise, for the resource,
// with the cousin's father as the course in the way. While an evaluation asks for permutations,
// a cousin that the set's table of permutable courses names leaves the course only its own
// start place over its places (the course could take its place by exchanging them).
//
// TContrainteNonSimultaneiteGroupeDeSalles counts, for a room or a teacher of several
// occurrences (level 3) or for each room group above the evaluated room (level 4), the
// occurrences still free per place and week: it starts from the resource's occurrences less
// those the course needs (plus one), takes one per cousin occupying the place, and closes the
// start places that cover a place left with none (the diagnostic of the place, then
// DiagPicOccupation), so that the place closes only beyond the occurrences. The teacher not yet
// designated is left out, as the overlap analysis leaves it out. A father course,
// or an evaluation with a resource to replace, only counts while the cousins are walked; the
// places are closed in Finaliser, start place by start place, from what the course needs at
// each offset. When no place and week runs out of occurrences, the walk of one Appliquer per
// cousin would write nothing but the emptying of the grid's just-notified sets: the cousins'
// occupations are then only counted, per place as week sets, and no cousin is applied.
//
// Both are in the ordinary and the substitute set; main thread only.

#include "engine/constraints/ContraintesCours.h"
#include "engine/grid/Genants.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TContrainteNonSimultaneiteRessource : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteNonSimultaneiteRessource, TContrainteIndirecteCours)
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;

    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    bool CousinLuEnPlace() const override { return true; }
    // Not while permutations are evaluated against a table of permutable courses.
    bool InterditParEtendues() const override;
    bool EtendueInterdite(const TypeDomaine& ADomaine, TypeEtendueInterdite& AEtendue) const override;
};

class TContrainteNonSimultaneiteGroupeDeSalles : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteNonSimultaneiteGroupeDeSalles, TContrainteIndirecteCours)
public:
    TContrainteNonSimultaneiteGroupeDeSalles(const TypeDiagnostics& ADiagnostics,
                                             TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);
    ~TContrainteNonSimultaneiteGroupeDeSalles() override;

    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    // The walk of the base class, or, when the count of the cousins shows that no place runs
    // out (SansEpuisement), the same walk's frame and effects without an Appliquer per cousin.
    void AppliquerSurCousins(std::span<const uint32_t> ACousins, int32_t AIndiceMax, const TypeDomaine& ADomaine,
                             TValeursPlaces& AValeursPlaces) override;

    // Off, every walk applies each cousin (the checks compare both ways); the walks the count
    // replaced, for the same checks.
    bool CompterAvantDAppliquer = true;
    uint32_t ParcoursEvites = 0;

private:
    // What the walk of the cousins would leave when it forbids nothing.
    struct TypeMarcheSansEpuisement {
        int32_t DernierLu = -1;  // the last cousin the walk reads (its gênant record is current)
        bool Decremente = false; // some cousin spends an occurrence
    };
    // Whether walking the cousins with interdictions in Appliquer would leave every place and
    // week some occurrence: the cousins read as the walk reads them, and their occupations
    // counted per place as one week set per count reached, up to the allowance. False (the
    // walk must run) whenever the count cannot stand for it: no prepared list, interdictions
    // left to Finaliser, a trace.
    bool SansEpuisement(std::span<const uint32_t> ACousins, int32_t AIndiceMax, const TypeDomaine& ADomaine,
                        TypeMarcheSansEpuisement& AMarche);

    // The room whose occurrences are counted: the room group of level 4, else the room.
    uint32_t SalleComptee() const;
    // The occurrences of the resource counted: the teacher's at level 3, else the room's.
    int32_t OccurrencesComptees() const;
    // The cousins' fathers recorded at the place in the week, into FGenantsSemaine.
    void GenantsALaPlace(uint32_t APlace, uint32_t ASemaine);
    bool InterdictionDansAppliquer() const;

    // Per place of the week, between Initialiser and Finaliser: the weeks in which a cousin
    // that is not imposed, respectively an imposed one, occupies it. Kept sized from one
    // evaluation to the next.
    std::vector<TypeDomaine> FOuGroupeSalleOccupe;
    std::vector<TypeDomaine> FOuGroupeSalleOccupeVerrouille;
    // The fathers of the cousins occupying each place, by week; emptied, not freed, at the end.
    std::unique_ptr<TGenantsParPlace> FGenants;
    std::vector<uint32_t> FGenantsSemaine;
    // Initialiser barred the whole week: Finaliser has nothing to close.
    bool FToutInterdit = false;
    // SansEpuisement's week sets: count k (1 to the allowance) of place p at (k - 1) x places + p.
    std::vector<uint64_t> FComptes;
};
