#include "foundation/rtl/InitProc.h"

// Constant-initialised, so that units may chain onto it from their static initialisers.
constinit TInitProc InitProc = nullptr;
