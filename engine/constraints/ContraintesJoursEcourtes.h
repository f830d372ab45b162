#pragma once
// The guaranteed shortened days of a teacher, a class or a class part: a number of days per
// week that start late (no course before the place FPlaceDansJourLimiteAuPlusTot of the day)
// and a number that end early (no course reaching the place FPlaceDansJourLimiteAuPlusTard).
//
// TContrainteJoursEcourtesGarantis (level 3, both sets) notes, per day and week, whether the
// cousins already start early or end late there. In a week where a guarantee has no day to
// spare, the course may not open one more such day: its early starts (late ends) are forbidden
// on the days still free of them (DiagJoursEcourtesGarantis). The relaxed grid reads how far
// beyond the guarantee the place would be in the violable's deltas.
//
// Main thread only.

#include "engine/constraints/ContraintesCours.h"

#include <array>
#include <cstdint>

class TContrainteJoursEcourtesGarantis : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteJoursEcourtesGarantis, TContrainteIndirecteCours)
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;

    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    int8_t InitNbreDeJoursHorsLimiteAuPlusTot() const { return FInitNbreDeJoursHorsLimiteAuPlusTot; }
    uint32_t PlaceDansJourLimiteAuPlusTot() const { return FPlaceDansJourLimiteAuPlusTot; }
    int8_t InitNbreDeJoursHorsLimiteAuPlusTard() const { return FInitNbreDeJoursHorsLimiteAuPlusTard; }
    uint32_t PlaceDansJourLimiteAuPlusTard() const { return FPlaceDansJourLimiteAuPlusTard; }

private:
    struct TypeOccupationJour {
        TypeDomaine Tot;  // weeks in which a cousin starts before the early limit
        TypeDomaine Tard; // weeks in which a cousin reaches the late limit or beyond
    };

    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, uint32_t ASemaine);

    int8_t FInitNbreDeJoursHorsLimiteAuPlusTot = 0;
    uint32_t FPlaceDansJourLimiteAuPlusTot = 0;
    int8_t FInitNbreDeJoursHorsLimiteAuPlusTard = 0;
    uint32_t FPlaceDansJourLimiteAuPlusTard = 0;
    TypeDomaine FDomaineOuCousins;
    std::array<TypeOccupationJour, 7> FOccupation{};
};
