#pragma once
// A person's unique keys (name, first name, and so on) without leading or trailing blanks, made
// unique with a suffix when another person already holds the trimmed keys: none first, then
// "_1" up to "_99"; when all are taken, "_100" untested.

#include "foundation/rtl/String.h"

#include <functional>
#include <initializer_list>

class TIdentiteSansBlancs {
public:
    // Whether one of the texts differs from its trimmed form.
    static bool AvecBlancs(std::initializer_list<const String*> ATextes);
    // Trims the texts, then appends to each the first suffix for which ALibre, given the
    // suffix, tells the suffixed keys are free.
    static void Rendre(std::initializer_list<String*> ATextes, const std::function<bool(const String& ASuffixe)>& ALibre);
};
