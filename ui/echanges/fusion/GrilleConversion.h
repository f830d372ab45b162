#pragma once
// The grid a conversion gives the open base, chosen in the grid parameters window in conversion
// mode; apart from the run's headers (the controls' and the server's do not meet).

#include "data/settings/ParametresBrv.h"

// True when validated: AGrille the grid chosen, ACoefficient the course length factor,
// ASequencesDebut the sequences added at the start of the day (removed when negative).
bool ChoisirGrilleConversion(TypeParametresGrilleNouvelleBase& AGrille, double& ACoefficient, int& ASequencesDebut);
