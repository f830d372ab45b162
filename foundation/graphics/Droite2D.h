#pragma once
// A straight line of the plane: a direction and a point. A line whose direction is the null
// vector is degenerate and has no equation. Operations that cannot answer (degenerate,
// vertical or parallel lines) return false and leave their outputs as they were.

#include "foundation/graphics/Point2D.h"

class TDroite2D {
public:
    TDroite2D() = default;
    // AEstVecteur: AVecteur is the direction and APoint a point of the line; otherwise both are
    // points of the line (direction APoint - AVecteur, through AVecteur).
    TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);

    void Assign(const TDroite2D& ADroite) { *this = ADroite; }
    void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);
    void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1);
    const TPoint2D& Vecteur() const { return FVecteur; }
    const TPoint2D& Point() const { return FPoint; }
    // An absent value changes nothing.
    void SetVecteur(const TPoint2D* AVecteur);
    void SetPoint(const TPoint2D* APoint);

    // A.x + B.y + C = 0; a degenerate line gives false with A = B = C = 0.
    bool GetEquationForme(double& AA, double& AB, double& AC) const;
    bool CalcYFromX(double AX, double& AY) const;
    bool CalcXFromY(double AY, double& AX) const;
    // Y at X = 0, or the point's X for a vertical line.
    bool GetOrd0(double& AOrd0) const;
    // Same orientation within 1e-9: opposite directions are not parallel by this test.
    bool EstParallele(const TDroite2D& ADroite) const;
    // False also for opposite collinear directions (no single point).
    bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const;
    bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
    bool IsPointBelongTo(const TPoint2D& APoint) const;
    bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const;

private:
    TPoint2D FVecteur;
    TPoint2D FPoint;
};
