#pragma once
// Recolouring of a picture from a few colour correspondences (source -> target). An exact
// source takes its target; every other colour keeps its place in the light-to-dark scale: its
// HSV saturation and value go through two piecewise-linear curves built from the
// correspondences, and it takes one common hue (that of the first target, in key order, whose
// hue is not 0). The transparent colour, greys (unless told otherwise), black and white are
// left alone. This is how the skin's pictures follow the colour set the user chooses.
//
// Calling order: the correspondences, then ChangeImage for one or more pictures. The curves are
// built by the first ChangeImage and kept until Clear; every colour computed through them is
// remembered, so a colour is converted once.

#include "foundation/graphics/DroitesParMorceaux.h"
#include "foundation/graphics/UtilitairesCouleur.h"

#include <cstdint>
#include <map>

class TBitmapChangeColor {
public:
    // Pixels of the transparent colour are left alone.
    bool FTransparent = true;
    // Grey pixels (red = green = blue) are left alone.
    bool FIgnoreGris = true;
    // Only the colours that are sources of a correspondence change.
    bool FChangeSeulementCouleursDuJeuDeCouleur = false;

    TColor TransparentColor() const { return TUtilitairesCouleur::SetRGB(FColorTransparent); }
    void SetTransparentColor(TColor AValue) { FColorTransparent = TUtilitairesCouleur::GetRGB(AValue); }

    // Replaces an earlier target of the source. A target of black is never kept: it removes the
    // source, whose colour then goes through the curves.
    void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
    // In place; false for an empty picture, or when a step fails (the pixels already changed
    // keep their new colour). A changed pixel gets 0 in its fourth byte; the others keep theirs.
    bool ChangeImage(TImagePixels& AImage);
    void Clear();

    double Teinte() const { return FTeinte; }
    // The target known for a colour (given or computed); 0 when none.
    TColor CouleurAssociee(TColor ASource) const;

private:
    bool PreparerCourbes();
    void TransformerPixel(TypeCouleurRGB& APixel);

    TypeCouleurRGB FColorTransparent{255, 0, 255, 0}; // fuchsia
    double FTeinte = 0;
    TDroitesParMorceaux FCourbeValeur;
    TDroitesParMorceaux FCourbeSaturation;
    std::map<uint32_t, uint32_t> FAssociationCouleurs;
};
