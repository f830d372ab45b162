#include "foundation/graphics/DroitesParMorceaux.h"

void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
    auto position = FListePoints.begin();
    for (; position != FListePoints.end(); ++position) {
        if (position->X() == AX) return;
        if (position->X() > AX) break;
    }
    FListePoints.insert(position, TPoint2D(AX, AY));
    FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
    if (FListePoints.size() < 2) return false;
    if (FListeEquations.empty())
        for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
            FListeEquations.emplace_back(FListePoints[i], FListePoints[i + 1], false);
    size_t segment = FListeEquations.size() - 1;
    for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
        if (FListePoints[i + 1].X() > AX) {
            segment = i;
            break;
        }
    return FListeEquations[segment].CalcYFromX(AX, AY);
}

void TDroitesParMorceaux::Clear() {
    FListePoints.clear();
    FListeEquations.clear();
}
