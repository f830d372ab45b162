#include "foundation/text/FluxTexte.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/Encodages.h"

#include <algorithm>

TLX_CLASS_IMPL(TFichierTexte)
TLX_CLASS_IMPL(TFluxMemoireTexte)
TLX_CLASS_IMPL(EResNotFound)
TLX_CLASS_IMPL(TRessourceTexte)

namespace {

// The streams move at most 2 GiB per call.
constexpr int64_t Morceau = int64_t(1) << 30;

void LireTout(TStream& AFlux, uint8_t* AOctets, int64_t ATaille) {
    for (int64_t fait = 0; fait < ATaille;) {
        const int32_t n = int32_t(std::min(ATaille - fait, Morceau));
        AFlux.ReadBuffer(AOctets + fait, n);
        fait += n;
    }
}

void EcrireTout(TStream& AFlux, const TBytes& AOctets) {
    const int64_t taille = int64_t(AOctets.size());
    for (int64_t fait = 0; fait < taille;) {
        const int32_t n = int32_t(std::min(taille - fait, Morceau));
        AFlux.WriteBuffer(AOctets.data() + fait, n);
        fait += n;
    }
}

} // namespace

int64_t LireTexteDeFlux(TStream& AFlux, String& AContenu, TEncoding* AEncodageParDefaut) {
    // The detection only ever answers a shared encoding or the default: nothing to free.
    TEncoding* effectif = nullptr;
    return LireTexteDeFlux(AFlux, AContenu, AEncodageParDefaut, effectif);
}

int64_t LireTexteDeFlux(TStream& AFlux, String& AContenu, TEncoding* AEncodageParDefaut,
                        TEncoding*& AEncodageEffectif) {
    AContenu.clear();
    if (!AEncodageParDefaut) AEncodageParDefaut = TEncoding::Default();
    AEncodageEffectif = AEncodageParDefaut;
    AFlux.SetPosition(0);
    const int64_t taille = AFlux.Size();
    if (taille <= 0) return 0;
    TBytes octets(static_cast<size_t>(taille));
    LireTout(AFlux, octets.data(), taille);
    const int32_t marque = DetecterEncodage(octets, AEncodageEffectif, AEncodageParDefaut);
    AContenu = AEncodageEffectif->GetString(octets.data() + marque, octets.size() - size_t(marque));
    return taille;
}

int64_t EcrireTexteDansFlux(TStream& AFlux, StringView AContenu, const TEncoding& AEncodage) {
    AFlux.SetSize(0);
    AFlux.SetPosition(0);
    if (AContenu.empty()) return 0;
    const TBytes preambule = AEncodage.GetPreamble();
    const TBytes octets = AEncodage.GetBytes(AContenu);
    EcrireTout(AFlux, preambule);
    EcrireTout(AFlux, octets);
    return int64_t(preambule.size() + octets.size());
}

int64_t TFichierTexte::LireContenu(String& AContenu, TEncoding* AEncodageParDefaut) {
    return LireTexteDeFlux(*this, AContenu, AEncodageParDefaut);
}

int64_t TFichierTexte::LireContenu(String& AContenu, TEncoding* AEncodageParDefaut,
                                   TEncoding*& AEncodageEffectif) {
    return LireTexteDeFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}

int64_t TFichierTexte::EcrireContenu(StringView AContenu, const TEncoding& AEncodage) {
    return EcrireTexteDansFlux(*this, AContenu, AEncodage);
}

int64_t TFluxMemoireTexte::LireContenu(String& AContenu, TEncoding* AEncodageParDefaut) {
    return LireTexteDeFlux(*this, AContenu, AEncodageParDefaut);
}

int64_t TFluxMemoireTexte::LireContenu(String& AContenu, TEncoding* AEncodageParDefaut,
                                       TEncoding*& AEncodageEffectif) {
    return LireTexteDeFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}

int64_t TFluxMemoireTexte::EcrireContenu(StringView AContenu, const TEncoding& AEncodage) {
    return EcrireTexteDansFlux(*this, AContenu, AEncodage);
}

TRessourceTexte::TRessourceTexte(platform::ModuleHandle AModule, const String& ANom, const String& AType) {
    const void* donnees = nullptr;
    size_t taille = 0;
    if (!platform::FindResource(AModule, AType, ANom, donnees, taille))
        throw EResNotFound(Format(SResNotFound, ANom));
    SetPointer(const_cast<void*>(donnees), int64_t(taille));
}

int64_t TRessourceTexte::LireContenu(String& AContenu, TEncoding* AEncodageParDefaut) {
    return LireTexteDeFlux(*this, AContenu, AEncodageParDefaut);
}

int64_t TRessourceTexte::LireContenu(String& AContenu, TEncoding* AEncodageParDefaut,
                                     TEncoding*& AEncodageEffectif) {
    return LireTexteDeFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}
