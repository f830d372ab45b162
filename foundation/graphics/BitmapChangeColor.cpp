#include "foundation/graphics/BitmapChangeColor.h"

namespace {
constexpr TColor CouleurBlanche = 0xFFFFFF;
}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
    if (AColorDest == 0)
        FAssociationCouleurs.erase(uint32_t(AColorSrc));
    else
        FAssociationCouleurs[uint32_t(AColorSrc)] = uint32_t(AColorDest);
}

TColor TBitmapChangeColor::CouleurAssociee(TColor ASource) const {
    const auto trouvee = FAssociationCouleurs.find(uint32_t(ASource));
    return trouvee == FAssociationCouleurs.end() ? 0 : TColor(trouvee->second);
}

void TBitmapChangeColor::Clear() {
    FAssociationCouleurs.clear();
    FCourbeValeur.Clear();
    FCourbeSaturation.Clear();
}

bool TBitmapChangeColor::PreparerCourbes() {
    for (const auto& [source, cible] : FAssociationCouleurs) {
        double hs, ss, vs, hd, sd, vd;
        TUtilitairesCouleur::RGBtoHSV(TColor(source), hs, ss, vs);
        TUtilitairesCouleur::RGBtoHSV(TColor(cible), hd, sd, vd);
        FCourbeValeur.AjoutePoint(vs, vd);
        FCourbeSaturation.AjoutePoint(ss, sd);
        if (FTeinte == 0) FTeinte = hd;
    }
    for (TDroitesParMorceaux* courbe : {&FCourbeValeur, &FCourbeSaturation}) {
        courbe->AjoutePoint(0, 0);
        courbe->AjoutePoint(100, 100);
    }
    return FCourbeValeur.NombrePoints() > 1;
}

void TBitmapChangeColor::TransformerPixel(TypeCouleurRGB& APixel) {
    if (FTransparent && TUtilitairesCouleur::CouleursIdentique(APixel, FColorTransparent)) return;
    if (FIgnoreGris && TUtilitairesCouleur::EstUnNiveauDeGris(APixel)) return;
    const TColor c = TUtilitairesCouleur::SetRGB(APixel);
    const auto trouvee = FAssociationCouleurs.find(uint32_t(c));
    const bool connue = trouvee != FAssociationCouleurs.end();
    if ((FChangeSeulementCouleursDuJeuDeCouleur && !connue) || c == CouleurBlanche || c == 0) return;
    TColor nouvelle;
    if (connue) {
        nouvelle = TColor(trouvee->second);
    } else {
        double h, s, v, valeur, saturation;
        TUtilitairesCouleur::RGBtoHSV(c, h, s, v);
        if (!FCourbeValeur.CalculeYFromX(v, valeur) || !FCourbeSaturation.CalculeYFromX(s, saturation)) return;
        nouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, saturation, valeur);
        if (nouvelle != 0) FAssociationCouleurs[uint32_t(c)] = uint32_t(nouvelle);
    }
    APixel = TUtilitairesCouleur::GetRGB(nouvelle);
}

bool TBitmapChangeColor::ChangeImage(TImagePixels& AImage) {
    if (AImage.Largeur <= 0 || AImage.Hauteur <= 0 || !AImage.Pixels) return false;
    try {
        if (FCourbeValeur.NombrePoints() == 0 && !PreparerCourbes()) return false;
        const int64_t n = int64_t(AImage.Largeur) * AImage.Hauteur;
        for (int64_t i = 0; i < n; ++i) TransformerPixel(AImage.Pixels[i]);
    } catch (...) {
        return false;
    }
    return true;
}
