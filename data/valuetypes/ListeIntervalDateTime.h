#pragma once
// Lists of date intervals and the interval-set algebra of the school year, the holidays and
// the calendars: merging into disjoint intervals, intersecting, subtracting. Intervals count
// whole days: two intervals that touch or follow each other on the next day merge.
//
//     Fusionner     [1..5] [6..9] [12..12]        -> [1..9] [12..12]
//     Intersecter   [1..10] with [5..15]          -> [5..10]
//     Soustraire    [1..30] minus [5..10]         -> [1..4] [11..30]

#include "data/valuetypes/IntervalDateTime.h"
#include "foundation/collections/ListeDe.h"

using TypeListeIntervalDatetime = TypeListeDe<TypeIntervalDateTime>;

// Disjoint intervals in start order, separated by at least one whole day; fewer than two
// intervals are given back as they are.
TIntervalDatetimeDynArray FusionnerIntervalles(std::span<const TypeIntervalDateTime> AIntervalles);
TIntervalDatetimeDynArray IntersecterListesIntervalles(std::span<const TypeIntervalDateTime> AIntervalles1,
                                                       std::span<const TypeIntervalDateTime> AIntervalles2);
// The days of AIntervalles outside AARetirer; AIntervalles itself when either is empty.
TIntervalDatetimeDynArray SoustraireListesIntervalles(std::span<const TypeIntervalDateTime> AIntervalles,
                                                      std::span<const TypeIntervalDateTime> AARetirer);
