#include "foundation/graphics/Point2D.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Epsilon2D = 1e-9;
}

bool EgalAEpsilonPres(double A, double B) { return std::fabs(A - B) <= Epsilon2D; }
bool NulAEpsilonPres(double A) { return std::fabs(A) <= Epsilon2D; }

TPoint2D TPoint2D::Plus(const TPoint2D& P) const { return {X() + P.X(), Y() + P.Y()}; }
TPoint2D TPoint2D::Moins(const TPoint2D& P) const { return {X() - P.X(), Y() - P.Y()}; }
void TPoint2D::PlusEgale(const TPoint2D& P) { *this = Plus(P); }
void TPoint2D::MoinsEgale(const TPoint2D& P) { *this = Moins(P); }
double TPoint2D::ProduitScalaire(const TPoint2D& P) const { return X() * P.X() + Y() * P.Y(); }
TPoint2D TPoint2D::Multiplie(double F) const { return {X() * F, Y() * F}; }
void TPoint2D::MultiplieEgale(double F) { *this = Multiplie(F); }
TPoint2D TPoint2D::Divise(double F) const { return F == 0 ? *this : TPoint2D(X() / F, Y() / F); }
void TPoint2D::DiviseEgale(double F) { *this = Divise(F); }

bool TPoint2D::EstEgalA(const TPoint2D& P) const { return EgalAEpsilonPres(X(), P.X()) && EgalAEpsilonPres(Y(), P.Y()); }

bool TPoint2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
    if (EstVecteurNul() || !AVecteurNormal) return false;
    *AVecteurNormal = TPoint2D(Y(), -X());
    if (ANorme) AVecteurNormal->Normalise();
    return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const {
    if (EstVecteurNul() || !AVecteurRotated) return false;
    const double c = std::cos(AAngle), s = std::sin(AAngle);
    *AVecteurRotated = TPoint2D(X() * c - Y() * s, X() * s + Y() * c);
    return true;
}

double TPoint2D::Norme() const {
    double a = std::fabs(X()), b = std::fabs(Y());
    if (a < b) std::swap(a, b);
    if (a == 0) return 0;
    const double r = b / a;
    return a * std::sqrt(1 + r * r);
}

bool TPoint2D::Normalise() {
    const double n = Norme();
    if (NulAEpsilonPres(n)) return false;
    MultiplieEgale(1 / n);
    return true;
}

double TPoint2D::Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y) {
    return AVct1x * AVct2y - AVct1y * AVct2x;
}

double TPoint2D::Determinant(const TPoint2D& V1, const TPoint2D& V2) { return Determinant(V1.X(), V1.Y(), V2.X(), V2.Y()); }
