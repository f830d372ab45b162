#pragma once
// The longest text value this process reads from what a peer sent (an order, a service call's
// parameters): a string that announces more bytes is refused with ETexteTropLong before memory
// is taken for it, and the call it belongs to does not run. The server sets it from its
// connection limits (TypeLimitesConnexions::TailleMaxTexteRecu); 0 leaves only the size of what
// was received as a bound. Main thread only, as every reading of received orders.

#include <cstdint>

class TBinaryFormatter;

uint32_t TailleMaxTexteRecu();
void SetTailleMaxTexteRecu(uint32_t ATaille);
// Gives a formatter that reads what a peer sent the bound in force.
void BornerTextesRecus(TBinaryFormatter& AFormateur);
