#pragma once
// A piecewise-linear curve through points kept sorted by X (one point per X: the first given
// stays). Below the first X the first segment is extended, at or beyond the last X the last.

#include "foundation/graphics/Droite2D.h"

#include <vector>

class TDroitesParMorceaux {
public:
    void AjoutePoint(double AX, double AY);
    // False with fewer than two points.
    bool CalculeYFromX(double AX, double& AY);
    void Clear();
    int NombrePoints() const { return int(FListePoints.size()); }

private:
    std::vector<TPoint2D> FListePoints;
    // Segment i joins points i and i + 1; emptied by every new point, built on evaluation.
    std::vector<TDroite2D> FListeEquations;
};
