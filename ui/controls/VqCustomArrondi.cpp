#include "ui/controls/VqCustomArrondi.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqbsSkinData.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

IArrondissable* AncetreArrondi(QWidget* AControl) {
    for (QWidget* w = AControl ? AControl->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* arrondi = dynamic_cast<IArrondissable*>(w)) return arrondi;
    return nullptr;
}

// Hands the value to the rounded descendants that inherit it, through the others.
template <class F>
void PousserAuxDescendants(QWidget* AControl, const F& ADonner) {
    for (QWidget* enfant : AControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* arrondi = dynamic_cast<IArrondissable*>(enfant))
            ADonner(*arrondi);
        else
            PousserAuxDescendants(enfant, ADonner);
    }
}

// The pixels of the region within AEpaisseur of its edge.
QRegion Contour(const QRegion& ARegion, int AEpaisseur) {
    QRegion interieur = ARegion;
    for (const QPoint d : {QPoint(AEpaisseur, 0), QPoint(-AEpaisseur, 0), QPoint(0, AEpaisseur), QPoint(0, -AEpaisseur)})
        interieur &= ARegion.translated(d);
    return ARegion - interieur;
}

void Encadrer(QPainter& ACanvas, const QRegion& ARegion, int AEpaisseur, const QColor& ACouleur) {
    ACanvas.save();
    ACanvas.setClipRegion(Contour(ARegion, AEpaisseur));
    ACanvas.fillRect(ARegion.boundingRect(), ACouleur);
    ACanvas.restore();
}

const TObjetSkin& SkinArrondi() { return TVqbsSkinData::Standard().Objet(QStringLiteral("arrondi")); }

} // namespace

TVqCustomArrondi::TVqCustomArrondi(QWidget* AParent)
    : FRayonCourbure(SkinArrondi().Entier(QStringLiteral("rayon"))),
      FLargeurBordure(uint32_t(SkinArrondi().Entier(QStringLiteral("bordure")))), FCouleurBordure(AParent),
      FParent(AParent) {
    FCouleurBordure.SetCouleur(true, JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1);
    FCouleurBordure.SetCouleur(false, JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1);
}

void TVqCustomArrondi::Invalider() {
    FMAJregion = true;
    if (FParent) FParent->update();
}

void TVqCustomArrondi::SetRayonCourbure(int ARayonCourbure) {
    if (ARayonCourbure == FRayonCourbure) return;
    if (FParentRayonCourbure)
        if (IArrondissable* ancetre = AncetreArrondi(FParent); ancetre && ancetre->GetRayonCourbure() != ARayonCourbure)
            FParentRayonCourbure = false;
    FRayonCourbure = ARayonCourbure;
    if (FParent)
        PousserAuxDescendants(FParent, [&](IArrondissable& AEnfant) {
            if (AEnfant.GetParentRayonCourbure()) AEnfant.SetRayonCourbure(ARayonCourbure);
        });
    Invalider();
}

void TVqCustomArrondi::SetParentRayonCourbure(bool AParentRayonCourbure) {
    FParentRayonCourbure = AParentRayonCourbure;
    if (!AParentRayonCourbure) return;
    if (IArrondissable* ancetre = AncetreArrondi(FParent)) {
        FRayonCourbure = ancetre->GetRayonCourbure();
        Invalider();
    }
}

void TVqCustomArrondi::SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) {
    if (ACoinsArrondis == FCoinsArrondis) return;
    if (FParentCoinsArrondis)
        if (IArrondissable* ancetre = AncetreArrondi(FParent); ancetre && ancetre->GetCoinsArrondis() != ACoinsArrondis)
            FParentCoinsArrondis = false;
    FCoinsArrondis = ACoinsArrondis;
    if (FParent)
        PousserAuxDescendants(FParent, [&](IArrondissable& AEnfant) {
            if (AEnfant.GetParentCoinsArrondis()) AEnfant.SetCoinsArrondis(ACoinsArrondis);
        });
    Invalider();
}

void TVqCustomArrondi::SetParentCoinsArrondis(bool AParentCoinsArrondis) {
    FParentCoinsArrondis = AParentCoinsArrondis;
    if (!AParentCoinsArrondis) return;
    if (IArrondissable* ancetre = AncetreArrondi(FParent)) {
        FCoinsArrondis = ancetre->GetCoinsArrondis();
        Invalider();
    }
}

void TVqCustomArrondi::SetBordure(bool ABordure) {
    if (ABordure == FBordure) return;
    FBordure = ABordure;
    Invalider();
}

void TVqCustomArrondi::SetLargeurBordure(uint32_t ALargeurBordure) {
    if (ALargeurBordure == FLargeurBordure) return;
    FLargeurBordure = ALargeurBordure;
    Invalider();
}

void TVqCustomArrondi::SetCouleurBordure(const TVqCouleurActive&) {
    if (FParent) FParent->update();
}

void TVqCustomArrondi::InvalidateNC() {
    if (FParent) FParent->update();
}

QRegion TVqCustomArrondi::CalculerRegion(const QRect& ARect, TCoinsArrondis ACoinsArrondis, int ARayonCourbure) {
    const int w = ARect.width(), h = ARect.height();
    int r = ARayonCourbure;
    if (w < 2 * r || h < 2 * r) r = std::min(w, h);
    const int left = ARect.x(), top = ARect.y(), right = ARect.x() + w, bottom = ARect.y() + h;
    QRegion region = RegionRectangleArrondi(left, top, right + 1, bottom + 1, 2 * r + 1);
    if (!ACoinsArrondis.Contains(akHautGauche)) region += QRect(left, top, r, r);
    if (!ACoinsArrondis.Contains(akHautDroit)) region += QRect(right - r, top, r, r);
    if (!ACoinsArrondis.Contains(akBasGauche)) region += QRect(left, bottom - r, r, r);
    if (!ACoinsArrondis.Contains(akBasDroit)) region += QRect(right - r, bottom - r, r, r);
    return region;
}

void TVqCustomArrondi::AppliquerMasque(const QRect& ARect) {
    if (FWindowRgn || !FParent) return;
    FWindowRgn = true;
    FParent->setMask(CalculerRegion(ARect, FCoinsArrondis, FRayonCourbure));
    FWindowRgn = false;
    FMAJregion = true;
}

void TVqCustomArrondi::AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, const QRect& ARect,
                                         bool) {
    if (FWindowRgn || !FParent) return;
    const QColor couleur = VersQColor(FCouleurBordure.GetCouleur(FParent->isEnabled()));
    const int largeur = int(FLargeurBordure);
    if (APourContour) {
        if (FMAJregion) {
            ARegion = CalculerRegion(ARect, FCoinsArrondis, FRayonCourbure);
            FWindowRgn = true;
            FParent->setMask(ARegion);
            FWindowRgn = false;
            FMAJregion = false;
        }
        if (FBordure && largeur != 0) Encadrer(ACanvas, ARegion, largeur, couleur);
        return;
    }
    if (!FBordure || largeur == 0) return;
    if (FMAJregion) {
        ARegion = CalculerRegion(ARect, FCoinsArrondis, FRayonCourbure);
        FMAJregion = false;
    }
    Encadrer(ACanvas, ARegion, largeur, couleur);
}
