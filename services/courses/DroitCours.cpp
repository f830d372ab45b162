#include "services/courses/DroitCours.h"

// Not asked yet: every connection passes.
void VerifierDroitCours(TBaseXiBrv*, uint32_t, bool) {}

void VerifierDroitSuppressionCours(TBaseXiBrv*, uint32_t) {}
