#pragma once
// Three small routines other parts call: the courses marked for the substitution service of the
// timetable engine (family 7), the number of classes the new-school-year dialog asks about, and
// the labels of the kinds of subject constraint of the calculation profiles.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <span>

class TBaseXiBrv;

// Family 7 added to each course of ACours[0..ADernier], each written back through the course
// service (-1: nothing). A course that does not exist raises the course table's exception; one
// the service refuses raises its refusal.
void MarquerCoursFamille7(TBaseXiBrv* ABase, std::span<const uint32_t> ACours, int32_t ADernier);
// The classes of the base (its class table's articles); the new-school-year dialog offers its
// subject-constraint options only when there is one.
uint32_t NombreClasses(TBaseXiBrv* ABase);
// The label of a kind of subject constraint (bit 7 of AGenre ignored); an imposed succession
// leaves ALibelle as it was.
void LibelleContrainteMatiere(uint8_t AGenre, String& ALibelle);
