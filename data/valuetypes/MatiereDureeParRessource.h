#pragma once
// The teaching time of each resource per subject, summed: used to find the main subject of a
// teacher or a class. Resources and subjects are enumerated in ascending number.

#include "data/valuetypes/Duree.h"

#include <cstdint>
#include <map>
#include <vector>

class TListeMatiereDureeParRessource {
public:
    // The subject's time becomes the held one plus ADuree.
    void AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeDuree ADuree);
    void Vider() { FListeRessources.clear(); }
    // Empty when the resource is absent.
    std::vector<uint32_t> NumerosMatieresDeRessource(uint32_t ANumeroRessource) const;
    // 0 when absent.
    TypeDuree DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere) const;
    TypeDuree DureePourLaRessource(uint32_t ANumeroRessource) const;
    std::vector<uint32_t> NumerosRessource() const;
    // The subject of the largest time (the first on equal times); 0 when the resource is
    // absent or no subject has a time above 0.
    uint32_t MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const;

private:
    using TDicMatiereDuree = std::map<uint32_t, TypeDuree>;
    std::map<uint32_t, TDicMatiereDuree> FListeRessources;
};
