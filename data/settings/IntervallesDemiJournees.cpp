#include "data/settings/IntervallesDemiJournees.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The occupied places as four 64-bit words, place k at bit k % 64 of word k / 64.
struct TMotsPlaces {
    uint64_t Mots[4];

    explicit TMotsPlaces(const TypePlacesOccupeesCours& AOccupees) {
        static_assert(sizeof(Mots) == TypePlacesOccupeesCours::Size);
        std::memcpy(Mots, AOccupees.Data(), sizeof(Mots));
        if constexpr (std::endian::native == std::endian::big)
            for (uint64_t& m : Mots) m = __builtin_bswap64(m);
    }

    // The first place from ADe on, below ALimite, that is (AOccupee) or is not occupied;
    // ALimite when there is none.
    uint32_t Premiere(uint32_t ADe, uint32_t ALimite, bool AOccupee) const {
        uint32_t i = ADe;
        while (i < ALimite) {
            if (i > 255) return AOccupee ? ALimite : i;
            const uint64_t mot = (AOccupee ? Mots[i / 64] : ~Mots[i / 64]) >> (i % 64);
            if (mot != 0) return std::min(ALimite, i + uint32_t(std::countr_zero(mot)));
            i = (i / 64 + 1) * 64;
        }
        return ALimite;
    }
};

// Adds the counts of one run of the day's places A to B.
void CompterBloc(const TypeDemiPension& ADemiPension, const TypeLimitesDemiJournees& ALimites, uint32_t A,
                 uint32_t B, TypeDJEmpietees& AResultat) {
    const uint32_t n = B - A + 1;
    const uint32_t finMatin = ALimites.FinMatin, debutSoir = ALimites.DebutSoir;
    const uint32_t debutDP = ADemiPension.FDebutDemiPension, finDP = ADemiPension.FFinDemiPension;
    if (A < finMatin) AResultat.NbPlacesMatin += std::min(n, finMatin - A);
    if (B >= debutSoir) AResultat.NbPlacesSoir += std::min(n, B - debutSoir + 1);
    AResultat.NbPlacesJournee += n;
    // An inverted half-board period has no meaningful joker zone.
    if (debutDP > finDP) return;
    if (finMatin <= A && B < debutSoir) AResultat.NbPlacesJoker += n;
    if (finMatin < debutSoir) {
        // Not mirror images: the morning's share runs from the period's start to the smaller of
        // B and the period's end, the afternoon's from the larger of A and the start to the end.
        if (A < finMatin && B > debutDP) AResultat.NbPlacesJokerMatin += std::min(n, std::min(B, finDP) - debutDP);
        if (B >= debutSoir && finDP > A) AResultat.NbPlacesJokerSoir += std::min(n, finDP - std::max(A, debutDP));
    }
}

} // namespace

void AjouterDJEmpietees(TypeDJEmpietees& AResultat, const TypeDJEmpietees& AAjout) {
    AResultat.NbPlacesMatinPlusTrous += AAjout.NbPlacesMatinPlusTrous;
    AResultat.NbPlacesMatin += AAjout.NbPlacesMatin;
    AResultat.NbPlacesJokerMatin += AAjout.NbPlacesJokerMatin;
    AResultat.NbPlacesJoker += AAjout.NbPlacesJoker;
    AResultat.NbPlacesJokerSoir += AAjout.NbPlacesJokerSoir;
    AResultat.NbPlacesSoirPlusTrous += AAjout.NbPlacesSoirPlusTrous;
    AResultat.NbPlacesSoir += AAjout.NbPlacesSoir;
    AResultat.NbPlacesJourneePlusTrous += AAjout.NbPlacesJourneePlusTrous;
    AResultat.NbPlacesJournee += AAjout.NbPlacesJournee;
}

void CalculerLimitesDemiJournees(const TypeDemiPension& ADemiPension, const BitSet& AServices, uint32_t ADebut,
                                 uint32_t ALongueur, TypeLimitesDemiJournees& ALimites) {
    ALimites.FinMatin = ADemiPension.FFinDemiPension;
    ALimites.DebutSoir = ADemiPension.FDebutDemiPension;
    const uint64_t finCours = uint64_t(ADebut) + ALongueur;
    for (uint8_t k = 0; k < ADemiPension.FServices.size(); ++k) {
        if (!AServices.Contains(k)) continue;
        const TypeServiceDemiPension& service = ADemiPension.FServices[k];
        const bool utilisable =
            ALongueur == 0 || service.FFinService <= ADebut || service.FDebutService >= finCours;
        if (!utilisable) continue;
        ALimites.FinMatin = std::min(ALimites.FinMatin, service.FDebutService);
        ALimites.DebutSoir = std::max(ALimites.DebutSoir, service.FFinService);
    }
}

void CalculerDJEmpietees(const TypeDemiPension& ADemiPension, uint32_t APosition, uint32_t APremiere,
                         uint32_t ADerniere, const TypePlacesOccupeesCours& AOccupees,
                         const TypeLimitesDemiJournees& ALimites, bool AEnBloc, TypeDJEmpietees& AResultat) {
    AResultat = TypeDJEmpietees();
    if (ADerniere < APremiere) return;
    if (AEnBloc) {
        CompterBloc(ADemiPension, ALimites, APosition + APremiere, APosition + ADerniere, AResultat);
    } else {
        // The runs one after the other: the first and the last place count as occupied.
        const TMotsPlaces places(AOccupees);
        uint32_t debut = APremiere;
        for (;;) {
            const uint32_t trou = debut >= ADerniere ? ADerniere : places.Premiere(debut + 1, ADerniere, false);
            if (trou >= ADerniere) {
                CompterBloc(ADemiPension, ALimites, APosition + debut, APosition + ADerniere, AResultat);
                break;
            }
            CompterBloc(ADemiPension, ALimites, APosition + debut, APosition + trou - 1, AResultat);
            debut = places.Premiere(trou, ADerniere, true);
        }
    }
    const uint32_t a = APosition + APremiere, b = APosition + ADerniere, n = ADerniere - APremiere + 1;
    AResultat.NbPlacesMatinPlusTrous = a < ALimites.FinMatin ? std::min(n, ALimites.FinMatin - a) : 0;
    AResultat.NbPlacesSoirPlusTrous = b >= ALimites.DebutSoir ? std::min(n, b - ALimites.DebutSoir + 1) : 0;
    AResultat.NbPlacesJourneePlusTrous = n;
}
