#pragma once
// The masks that name a set of files in a folder ("Lycee_SAUV*.tmp", "*.arch"): "*" stands for
// any run of characters (none included) and "?" for exactly one; every other character,
// brackets and backslashes included, stands for itself. The masks of a base's copies are made
// from the base's own file name, which a school may write with any of those: the system's
// pattern matching (fnmatch) would read "[2025-2026]" as one character among a set, and a
// backslash as an escape. Characters are compared as they are (UTF-16 code units, case kept).

#include "foundation/rtl/String.h"

bool CorrespondMasqueFichier(StringView ANom, StringView AMasque);
