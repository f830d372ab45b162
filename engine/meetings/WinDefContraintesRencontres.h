#pragma once
// The seven constraints of a parents' meeting and the set that holds them. With D the length of
// the meeting under evaluation and S0..S1 its session (S1 the first minute after it):
//
//     level 1  THorsGrille                    no start from which it runs past S1
//              TChevauchementHeures           no start from which it straddles an hour inside the session
//              TIndisponibilitesSession...    not over a minute the session is unavailable
//     level 2  TIndisponibilitesRessource...  not over a minute the person is unavailable
//     level 3  TNonSimultaneite...            not over a cousin (in failure mode, over a displaceable
//                                             one at the price of its non-urgency)
//              TSuccession...                 the person's gap kept before and after each cousin
//              TQualite...                    meetings grouped: penalties outside and inside the block
//
// Every write concerns week 1 and stays within the day.

#include "engine/meetings/WinContrainteRencontre.h"
#include "tables/common/TableauDomaine.h"

#include <array>
#include <cstdint>
#include <memory>

// Makes the context on the day grid, the set and its seven constraints.
std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres(TBaseXiBrv* ABaseXiBrv);

class TContrainteHorsGrille : public TContrainte {
    TLX_CLASS(TContrainteHorsGrille, TContrainte)
public:
    using TContrainte::TContrainte;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteChevauchementHeures : public TContrainte {
    TLX_CLASS(TContrainteChevauchementHeures, TContrainte)
public:
    using TContrainte::TContrainte;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteIndisponibilitesSessionRencontre : public TContrainte {
    TLX_CLASS(TContrainteIndisponibilitesSessionRencontre, TContrainte)
public:
    using TContrainte::TContrainte;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteIndisponibilitesRessourceRencontre : public TContrainte {
    TLX_CLASS(TContrainteIndisponibilitesRessourceRencontre, TContrainte)
public:
    using TContrainte::TContrainte;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteNonSimultaneiteRessourceRencontre : public TContrainteIndirecteRencontre {
    TLX_CLASS(TContrainteNonSimultaneiteRessourceRencontre, TContrainteIndirecteRencontre)
public:
    using TContrainteIndirecteRencontre::TContrainteIndirecteRencontre;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    // Whether the meeting under evaluation may take the place of the current meeting (a cousin):
    // placed, not imposed; less urgent or no longer than the one evaluated; of a priority no
    // better; and its chain of evictions ends without reaching the one evaluated or looping.
    bool CousinDeplacable() const;
};

class TContrainteSuccessionRencontre : public TContrainteIndirecteRencontre {
    TLX_CLASS(TContrainteSuccessionRencontre, TContrainteIndirecteRencontre)
public:
    TContrainteSuccessionRencontre(TBaseXiBrv* ABaseXiBrv, TContrainte* AContrainteMere,
                                   const TypeDiagnostics& ADiagnostics);

    // Also needs a gap for the person's kind (teachers and guardians only).
    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    // The start places left to the non-simultaneity constraint (those overlapping the cousin).
    const TTableauDomaine& Genants() const { return FGenants; }

private:
    TTableauDomaine FGenants;
    // The places FGenants holds since the last cousin, cleared before the next one.
    uint32_t FGenantsDebut = 0, FGenantsFin = 0;
};

class TContrainteQualiteRessourceRencontre : public TContrainteIndirecteRencontre {
    TLX_CLASS(TContrainteQualiteRessourceRencontre, TContrainteIndirecteRencontre)
public:
    // Avant: places from the preceding cousin (or the start of the free stretch); Apres: to the
    // following one (or the end of the stretch); all bits set where no cousin reached.
    struct TypeDistance {
        uint32_t Avant;
        uint32_t Apres;
    };
    static constexpr uint32_t DistanceInconnue = 0xFFFFFFFF;

    using TContrainteIndirecteRencontre::TContrainteIndirecteRencontre;

    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    // The penalties of the person's block, when some cousin was applied.
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    uint32_t PlaceDebutPresence() const { return FPlaceDebutPresence; }
    uint32_t PlaceLiberation() const { return FPlaceLiberation; }
    const TypeDistance& Distance(uint32_t APlace) const { return FDistance[APlace]; }

private:
    // Widens the range of places whose distances were written.
    void NoterDistances(int64_t ADebut, int64_t AFin);

    uint32_t FPlaceDebutPresence = PlacesJourRencontres;
    uint32_t FPlaceLiberation = 0;
    std::array<TypeDistance, PlacesJourRencontres> FDistance{};
    // The places written since the last reset (none when the start is past the end).
    uint32_t FDistanceDebut = 0, FDistanceFin = PlacesJourRencontres - 1;
};
