#pragma once
// The clock in UTC. Local time goes back an hour in autumn: what must keep increasing or must
// be stated in UTC (a sequence number, a stamp, the real time to wait until a mark) reads this
// clock rather than Now.

#include "foundation/rtl/DateTime.h"

// The current date and time in UTC: from the system clock, or from the one DefinirHorlogeUtc
// gives (which Now then reads in the local zone); a clock given by DefinirHorloge, which tells
// local time, is taken back to UTC through the local zone.
TDateTime NowUtc();
// Replaces the clock that NowUtc reads; null restores the system clock.
void DefinirHorlogeUtc(THorloge AHorloge);
// The UTC of a local date-time of the process's zone; in the hour the autumn change repeats,
// one of its two moments.
TDateTime LocalEnUtc(TDateTime ALocal);
