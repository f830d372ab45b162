#include "data/valuetypes/I_OptionsCouleurs.h"

#include "foundation/objects/DictionnaireExtensions.h"

#include <cstdlib>
#include <cstring>

namespace {
uint32_t Selon(uint32_t ANormale, uint32_t AAlternative) {
    const ComPtr<IOptionsCouleurs> options = OptionsCouleurs();
    return options && options->GetModeDaltonien() ? AAlternative : ANormale;
}
} // namespace

ComPtr<IOptionsCouleurs> OptionsCouleurs() {
    return ExtensionDe<IOptionsCouleurs>();
}

uint32_t CouleurRouge() {
    return Selon(0x0000FF, 0x000099);
}
uint32_t CouleurVerte() {
    return Selon(0x008000, 0x00CC00);
}
uint32_t CouleurOrange() {
    return Selon(0x00BFFF, 0x00CCFF);
}
uint32_t CouleurRouge2() {
    return Selon(0x0000FF, 0x000099);
}
uint32_t CouleurVerte2() {
    return Selon(0x00FF00, 0x00CC00);
}
uint32_t CouleurJaune2() {
    return Selon(0x00FFFF, 0x00CCFF);
}

void SeparerSelonMasquesCouleurs(uint32_t AValeur, uint32_t& ACouleur, uint32_t& AAttributs) {
    ACouleur = AValeur & MasqueCouleur;
    AAttributs = AValeur & MasqueAttributs;
}

bool ExtraireCouleurEtDrapeau(uint32_t AValeur, uint32_t& AAttributs, bool& ADrapeau, uint32_t& ACouleur) {
    SeparerSelonMasquesCouleurs(AValeur, ACouleur, AAttributs);
    ADrapeau = (AValeur & BitDrapeauCouleur) != 0;
    return ADrapeau;
}

uint32_t ComposerCouleur(uint32_t ACouleur, uint32_t AAttributs) {
    return ACouleur | AAttributs;
}

uint32_t ComposerCouleurEtDrapeau(uint32_t ACouleur, bool ADrapeau, uint32_t AAttributs) {
    return ComposerCouleur(ACouleur, AAttributs) | (ADrapeau ? BitDrapeauCouleur : 0);
}

void RemplacerCouleur(uint32_t& AValeur, uint32_t ACouleur) {
    AValeur = ACouleur | (AValeur & MasqueAttributs);
}

void IncrementerCompteur(uint32_t& ACompteur) {
    ++ACompteur;
}

void* AllouerBloc(size_t ATaille) {
    return std::calloc(ATaille ? ATaille : 1, 1);
}

void LibererBloc(void*& ABloc) {
    std::free(ABloc);
    ABloc = nullptr;
}

void EffacerBloc(void* ABloc, size_t ADebut, size_t ATaille) {
    if (ABloc) std::memset(static_cast<uint8_t*>(ABloc) + ADebut, 0, ATaille);
}
