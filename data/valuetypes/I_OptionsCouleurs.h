#pragma once
// The display colours of the grids and their alternative, softer values, which the colour-
// options service switches on; and the packing of a colour with its attributes in one word:
//
//     | 31: 0 | 30..24: attributes (bit 28 a flag) | 23..0: colour, red in the low byte |

#include "foundation/objects/ObjetInterfacable.h"

#include <cstddef>
#include <cstdint>

struct IOptionsCouleurs : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{2DC114FB-30CC-454C-8FE0-B4AD45F17FB0}");
    virtual void SetModeDaltonien(bool AValeur) = 0;
    virtual bool GetModeDaltonien() = 0;
};

// The service registered in the service locator, or null.
ComPtr<IOptionsCouleurs> OptionsCouleurs();

// The normal value without the service or with its option off, the alternative one with it on.
uint32_t CouleurRouge();  // cells marked red
uint32_t CouleurVerte();  // cells marked green
uint32_t CouleurOrange(); // cells marked orange
uint32_t CouleurRouge2(); // the second display's red
uint32_t CouleurVerte2();
uint32_t CouleurJaune2();

inline constexpr uint32_t MasqueCouleur = 0x00FFFFFF;
inline constexpr uint32_t MasqueAttributs = 0x7F000000;
inline constexpr uint32_t BitDrapeauCouleur = 0x10000000;

void SeparerSelonMasquesCouleurs(uint32_t AValeur, uint32_t& ACouleur, uint32_t& AAttributs);
// The same split; the flag and the result are bit 28.
bool ExtraireCouleurEtDrapeau(uint32_t AValeur, uint32_t& AAttributs, bool& ADrapeau, uint32_t& ACouleur);
uint32_t ComposerCouleur(uint32_t ACouleur, uint32_t AAttributs);
uint32_t ComposerCouleurEtDrapeau(uint32_t ACouleur, bool ADrapeau, uint32_t AAttributs);
// The stored value's attributes kept, ACouleur put in.
void RemplacerCouleur(uint32_t& AValeur, uint32_t ACouleur);
void IncrementerCompteur(uint32_t& ACompteur);
// A zero-filled block; freed by LibererBloc, which sets the pointer to null.
void* AllouerBloc(size_t ATaille);
void LibererBloc(void*& ABloc);
// Zeroes ATaille bytes from ADebut when the block exists.
void EffacerBloc(void* ABloc, size_t ADebut, size_t ATaille);
