#pragma once
// The calling connection's right to a course, asked on the server as the rights object asks
// it (the course code, and for a deletion the precision of rights on the course): a client's
// own checks can be skipped, so the course services ask again. The server's own code, with no
// calling connection, is not asked. A refusal raises "Vous n'avez pas les droits suffisants…"
// with nothing changed.

#include <cstdint>

class TBaseXiBrv;

void VerifierDroitCours(TBaseXiBrv* ABase, uint32_t ACours, bool AModification);
void VerifierDroitSuppressionCours(TBaseXiBrv* ABase, uint32_t ACours);
