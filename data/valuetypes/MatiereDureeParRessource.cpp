#include "data/valuetypes/MatiereDureeParRessource.h"

void TListeMatiereDureeParRessource::AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                                    TypeDuree ADuree) {
    TDicMatiereDuree& matieres = FListeRessources[ANumeroRessource];
    const auto trouve = matieres.find(ANumeroMatiere);
    if (trouve == matieres.end())
        matieres.emplace(ANumeroMatiere, ADuree);
    else
        trouve->second = trouve->second + ADuree;
}

std::vector<uint32_t> TListeMatiereDureeParRessource::NumerosMatieresDeRessource(uint32_t ANumeroRessource) const {
    std::vector<uint32_t> numeros;
    if (const auto r = FListeRessources.find(ANumeroRessource); r != FListeRessources.end())
        for (const auto& [matiere, duree] : r->second) numeros.push_back(matiere);
    return numeros;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource,
                                                                         uint32_t ANumeroMatiere) const {
    const auto r = FListeRessources.find(ANumeroRessource);
    if (r == FListeRessources.end()) return TypeDuree(0);
    const auto m = r->second.find(ANumeroMatiere);
    return m == r->second.end() ? TypeDuree(0) : m->second;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessource(uint32_t ANumeroRessource) const {
    TypeDuree somme(0);
    if (const auto r = FListeRessources.find(ANumeroRessource); r != FListeRessources.end())
        for (const auto& [matiere, duree] : r->second) somme = somme + duree;
    return somme;
}

std::vector<uint32_t> TListeMatiereDureeParRessource::NumerosRessource() const {
    std::vector<uint32_t> numeros;
    for (const auto& [ressource, matieres] : FListeRessources) numeros.push_back(ressource);
    return numeros;
}

uint32_t TListeMatiereDureeParRessource::MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const {
    uint32_t meilleure = 0;
    TypeDuree max(0);
    if (const auto r = FListeRessources.find(ANumeroRessource); r != FListeRessources.end())
        for (const auto& [matiere, duree] : r->second)
            if (duree > max) {
                meilleure = matiere;
                max = duree;
            }
    return meilleure;
}
