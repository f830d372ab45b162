#include "foundation/graphics/Droite2D.h"

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur) {
    if (AEstVecteur)
        ConstructFromVecteurAndPoint(AVecteur, APoint);
    else
        ConstructFrom2Point(AVecteur, APoint);
}

void TDroite2D::ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2) {
    FVecteur = AP2.Moins(AP1);
    FPoint = AP1;
}

void TDroite2D::ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1) {
    FVecteur = AVecteur;
    FPoint = AP1;
}

void TDroite2D::SetVecteur(const TPoint2D* AVecteur) {
    if (AVecteur) FVecteur = *AVecteur;
}

void TDroite2D::SetPoint(const TPoint2D* APoint) {
    if (APoint) FPoint = *APoint;
}

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const {
    if (FVecteur.EstVecteurNul()) {
        AA = AB = AC = 0;
        return false;
    }
    AA = FVecteur.Y();
    AB = -FVecteur.X();
    AC = FVecteur.X() * FPoint.Y() - FVecteur.Y() * FPoint.X();
    return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const {
    double a, b, c;
    if (!GetEquationForme(a, b, c) || b == 0) return false;
    AY = -(a * AX + c) / b;
    return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const {
    double a, b, c;
    if (!GetEquationForme(a, b, c) || a == 0) return false;
    AX = -(b * AY + c) / a;
    return true;
}

bool TDroite2D::GetOrd0(double& AOrd0) const {
    if (FVecteur.EstVecteurNul()) return false;
    AOrd0 = FVecteur.X() != 0 ? FPoint.Y() - (FVecteur.Y() / FVecteur.X()) * FPoint.X() : FPoint.X();
    return true;
}

bool TDroite2D::EstParallele(const TDroite2D& ADroite) const {
    TPoint2D v1 = FVecteur, v2 = ADroite.FVecteur;
    if (v1.EstVecteurNul() || v2.EstVecteurNul() || !v1.Normalise() || !v2.Normalise()) return false;
    return v1.EstEgalA(v2);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const {
    if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul() || EstParallele(ADroite)) return false;
    double a1, b1, c1, a2, b2, c2;
    if (!GetEquationForme(a1, b1, c1) || !ADroite.GetEquationForme(a2, b2, c2)) return false;
    const double d = a1 * b2 - a2 * b1;
    if (d == 0) return false; // opposite, collinear directions
    APt = TPoint2D((b1 * c2 - c1 * b2) / d, (a2 * c1 - a1 * c2) / d);
    return true;
}

bool TDroite2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
    return FVecteur.GetVecteurNormal(AVecteurNormal, ANorme);
}

bool TDroite2D::IsPointBelongTo(const TPoint2D& APoint) const {
    double a, b, c;
    return GetEquationForme(a, b, c) && NulAEpsilonPres(a * APoint.X() + b * APoint.Y() + c);
}

bool TDroite2D::DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const {
    TPoint2D normale;
    if (!GetVecteurNormal(&normale, true)) return false;
    TPoint2D pied;
    if (!TDroite2D(normale, APoint, true).GetPointIntersection(*this, pied)) return false;
    ADistance = pied.Moins(APoint).Norme();
    if (APtOnDroite) *APtOnDroite = pied;
    return true;
}
