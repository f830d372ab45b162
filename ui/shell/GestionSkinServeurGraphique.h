#pragma once
// The graphical server's skin manager: both skins filled with the pictures its windows look up
// by name (the lists' buttons and sort cursor in both; the list system buttons in skin 0; the
// print layouts, the course sheet's enlarging, the list deploying and the family choice in
// skin 1), each loaded from the program's resources in its colour-blind variant when that mode
// is on.

#include "ui/controls/GestionSkin.h"

#include <QStringList>

class TGestionSkinBrivel : public TGestionSkin {
    TLX_CLASS(TGestionSkinBrivel, TGestionSkin)

protected:
    TGestionSkinBrivel() = default;
    // Skins 0 and 1, each made, given its pictures, then put in its slot.
    void InitialiserSkins() override;
    virtual void AjouterImagesSkin(TVqbsSkinData* ASkinData, int32_t ANumeroSkin) = 0;
};

class TGestionSkinServeurGraphiqueTlx : public TGestionSkinBrivel {
    TLX_CLASS(TGestionSkinServeurGraphiqueTlx, TGestionSkinBrivel)
    friend class TGestionSkin;

public:
    // The names the skin of that number holds, in their order; empty for another number.
    static QStringList NomsImagesSkin(int32_t ANumeroSkin);

protected:
    TGestionSkinServeurGraphiqueTlx() = default;
    void AjouterImagesSkin(TVqbsSkinData* ASkinData, int32_t ANumeroSkin) override;
};
