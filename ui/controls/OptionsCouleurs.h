#pragma once
// The colour options of the windows: the colour-blind mode, which switches the program's
// pictures to their colour-blind variants, and the colour set of the skins. Both are kept in
// the settings store (the user's root, key OptionsFenetres::CleRegistre) and applied to every
// open window through the skin manager: the skins are recoloured and their pictures reloaded,
// and every control holding them repaints.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Interface.h"

struct IOptionsCouleurs : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{2DC114FB-30CC-454C-8FE0-B4AD45F17FB0}");
    virtual void SetModeDaltonien(bool AValeur) = 0;
    virtual bool GetModeDaltonien() = 0;
};

class TOptionsCouleurs : public TObjetInterfacable, public virtual IOptionsCouleurs {
    TLX_CLASS(TOptionsCouleurs, TObjetInterfacable)
    TLX_INTERFACES(IOptionsCouleurs)
public:
    explicit TOptionsCouleurs(bool AvecComptageReferences);
    // Nothing for the current value.
    void SetModeDaltonien(bool AValeur) override;
    bool GetModeDaltonien() override { return FModeDaltonien; }
    // The program-wide flag read when pictures are loaded, then the skins' pictures reloaded.
    virtual void Appliquer();

private:
    bool FModeDaltonien = false;
};

// The registered options; null when none.
ComPtr<IOptionsCouleurs> GetOptionsCouleurs();

namespace OptionsFenetres {

inline constexpr const char16_t* CleRegistre = u"Software\\Veltrane\\Fenetres";

struct TChoix {
    // The name of a colour set of the catalogue; empty for the skins' own.
    String JeuCouleurs;
    bool ModeDaltonien = false;
    bool operator==(const TChoix&) const = default;
};

// The stored choice; the defaults when none is stored or the store cannot be read.
TChoix Lire();
// Raises ERegistryException when the store cannot be written.
void Ecrire(const TChoix& AChoix);
// Applies the choice to the registered skin manager's skins 0 and 1 and colour options (an
// unknown colour set leaves the skins' colours as they are).
void Appliquer(const TChoix& AChoix);
// A user's choice in a settings window: stored, then applied.
void Choisir(const TChoix& AChoix);

} // namespace OptionsFenetres
