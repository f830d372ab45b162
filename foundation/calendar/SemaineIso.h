#pragma once
// Internal to the calendar units: ISO 8601 weeks (weeks start on Monday; week 1 holds the
// year's first Thursday).

#include "foundation/rtl/DateTime.h"

#include <cstdint>

// The ISO week number (1-53) of the day of ADate.
int32_t SemaineIso(TDateTime ADate);
// The Monday of ISO week ASemaine of AAnnee; False when the year has no such week.
bool TryLundiSemaineIso(int32_t AAnnee, int32_t ASemaine, TDateTime& ALundi);
