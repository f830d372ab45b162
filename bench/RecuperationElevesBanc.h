#pragma once
// The pupil run of the national data over a new base whose mirror holds ANombre pupils (each with
// its address and a subject, in a division of 25 whose class exists; a guardian of rank 1 per two
// pupils), or with AReference the same pupils made through the pupil service alone: the seconds
// of processor time of that side, the base filled outside the time. AErreur is set when the base
// does not end with every pupil (and, for the run, every link).

#include <cstdint>

double RecuperationElevesBanc(uint32_t ANombre, bool AReference, bool& AErreur);
