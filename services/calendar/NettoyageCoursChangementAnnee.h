#pragma once
// The courses a new school year cannot carry: substitute, cancelled and permanence courses and
// every cancellation belong to the past year's weeks. Run inside the change of school year.

class TBaseXiBrv;

// Removes the substitute, cancelled and permanence courses and every cancellation. A refusal of
// one removal is passed over (the rest goes on); the substitute service's cancellation lock is
// released whatever happens. Calls nobody when the base holds no such course or cancellation.
void NettoyerSubstitutionsEtAnnulations(TBaseXiBrv* ABase);
