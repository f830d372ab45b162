#pragma once
// The substitutes' stand-in for replacements of resources in courses: the lock around the
// work is counted, the cancellations' update is a no-op (no substitute course makes room in
// these bases) and each call to make room is noted with its weeks.

#include "services/courses/tests/SubstitutEssai.h"

class TSubstitutRemplacementEssai : public TSubstitutEssai {
public:
    using TSubstitutEssai::TSubstitutEssai;
    void VerrouillerMajAnnulationsPourFairePlace() override { ++Verrouillages; }
    void DeverrouillerMajAnnulationsPourFairePlace() override { ++Deverrouillages; }
    void MettreAJourAnnulationsPourFairePlace(TPassageEntree<TypeDomaine>) override {}
    void FairePlaceRessource(TPassageEntree<TypeGenreRessource>, TPassageEntree<uint32_t> ARessource,
                             TPassageEntree<TypeDomaine> ASemaines, TPassageEntree<uint32_t>,
                             TPassageEntree<uint32_t>, TPassageEntree<uint32_t> ACours,
                             TPassageEntree<bool>) override {
        PlacesFaites.push_back({ARessource, ACours});
        SemainesFaites.push_back(ASemaines);
    }
    struct TPlaceFaite {
        uint32_t Ressource, Cours;
        friend bool operator==(const TPlaceFaite&, const TPlaceFaite&) = default;
    };
    int Verrouillages = 0, Deverrouillages = 0;
    std::vector<TPlaceFaite> PlacesFaites;
    std::vector<TypeDomaine> SemainesFaites; // in the order of PlacesFaites
};
