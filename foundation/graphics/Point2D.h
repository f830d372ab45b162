#pragma once
// A point or a vector of the plane, in double precision. Two numbers are equal within 1e-9
// when they differ by at most 1e-9.

#include <array>

class TPoint2D {
public:
    TPoint2D() = default;
    TPoint2D(double AX, double AY) : FCoord{AX, AY} {}

    // Coordinate 0 is X, 1 is Y.
    double GetCoord(int i) const { return FCoord[size_t(i)]; }
    void SetCoord(int i, double v) { FCoord[size_t(i)] = v; }
    double X() const { return FCoord[0]; }
    double Y() const { return FCoord[1]; }
    void Assign(const TPoint2D& APoint) { FCoord = APoint.FCoord; }

    TPoint2D Plus(const TPoint2D& APoint) const;
    // Self minus APoint.
    TPoint2D Moins(const TPoint2D& APoint) const;
    void PlusEgale(const TPoint2D& APoint);
    void MoinsEgale(const TPoint2D& APoint);
    double ProduitScalaire(const TPoint2D& APoint) const;
    TPoint2D Multiplie(double AFacteur) const;
    void MultiplieEgale(double AFacteur);
    // An unchanged copy, or nothing in place, when AFacteur is 0.
    TPoint2D Divise(double AFacteur) const;
    void DiviseEgale(double AFacteur);

    bool EstEgalA(const TPoint2D& APoint) const;
    void SetNull() { FCoord = {0, 0}; }
    // Both coordinates exactly 0.
    bool EstVecteurNul() const { return FCoord[0] == 0 && FCoord[1] == 0; }

    // (y, -x), normalised when ANorme; false for the null vector or an absent output.
    bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
    // Rotated by AAngle radians; false for the null vector or an absent output.
    bool GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const;
    // Without overflow in the intermediate values.
    double Norme() const;
    // False when the norm is zero within 1e-9.
    bool Normalise();

    static double Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y);
    static double Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2);

private:
    std::array<double, 2> FCoord{0, 0};
};

// Equal within 1e-9; zero within 1e-9.
bool EgalAEpsilonPres(double A, double B);
bool NulAEpsilonPres(double A);
