#pragma once
// The change signal that the automatic exports read (kind 0: the timetable, 1: the absences),
// given by the course services after their writes.

#include <cstdint>

class TBaseXi;

// Tells the registered change tracker, when there is one, that the base changed in that kind;
// nothing while the base works in a simulation, whose writes are all taken back.
void SignalerChangementTlx(TBaseXi* ABase, uint8_t AGenre);
