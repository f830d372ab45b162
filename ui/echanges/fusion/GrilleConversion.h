#pragma once
// The grid a conversion gives the open base, chosen in the grid parameters window in conversion
// mode; apart from the run's headers (the controls' and the server's do not meet).

#include "data/settings/ParametresBrv.h"

class TBaseXiBrv;
class TParametresGrille;

// True when validated: AGrille the grid chosen, ACoefficient the course length factor,
// ASequencesDebut the sequences added at the start of the day (removed when negative).
bool ChoisirGrilleConversion(TypeParametresGrilleNouvelleBase& AGrille, double& ACoefficient,
                             int& ASequencesDebut);
// A base's grid as the grid window edits it.
TypeParametresGrilleNouvelleBase GrilleDeBase(const TParametresGrille& AGrille);
// AGrille written into the open base ABase through its grid service, what differs only.
void EcrireGrilleDansBase(TBaseXiBrv* ABase, const TypeParametresGrilleNouvelleBase& AGrille);
