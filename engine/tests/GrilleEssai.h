#pragma once
// The dimensions of a calculation grid of one-place sequences, for tests that build a grid
// without a base.

#include "data/settings/TypesGrille.h"

#include <cstdint>

inline TypeInfoGrilleCalcul InfoGrilleEssai(uint32_t AJours, uint32_t APlacesParJour) {
    TypeInfoGrilleCalcul info;
    info.JoursParSemaine = AJours;
    info.JoursParSemaineMoins1 = AJours - 1;
    info.SequencesParJour = APlacesParJour;
    info.PlacesParSequence = 1;
    info.PlacesParJour = APlacesParJour;
    info.PlacesParJourMoins1 = APlacesParJour - 1;
    info.PlacesParSemaine = AJours * APlacesParJour;
    info.PlacesParSemaineMoins1 = info.PlacesParSemaine - 1;
    return info;
}
