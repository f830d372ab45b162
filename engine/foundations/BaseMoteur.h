#pragma once
// The base the engine works on: the loaded base of the current base number (the list of open
// bases holds it). Engine code reaches the tables, queries and settings of the base through it.

#include <cstdint>

class TBaseXiBrv;

// Nil when no list of bases is registered or no base has the current number.
TBaseXiBrv* BaseXiMoteur();
// The loaded base of that number; nil likewise.
TBaseXiBrv* BaseXiMoteurDeNumero(int32_t ANumeroBase);
