#pragma once
// The transfer of the national exports into the mirror tables, its two halves: the base side (a
// base with the whole list of services, made and freed outside the time; the reference, the
// same pupils made through the mirror pupils' service alone) and the import side (the exports of
// ANombre pupils read outside the time, then their records transferred). The base tables' row
// articles and the import kernel's articles cannot meet in one unit.

#include <cstdint>

class TBaseXiBrv;

// Base side: the seconds of processor time of the transfer (or, with AReference, of the bare
// creations); AErreur when the mirror does not end with every pupil.
double TransfertMiroirBanc(uint32_t ANombre, bool AReference, bool& AErreur);
// Import side: the exports of ANombre pupils transferred into the base; the seconds of the
// transfer; AErreur when the import failed.
double TransfererExportsBanc(TBaseXiBrv* ABase, uint32_t ANombre, bool& AErreur);
