#pragma once
// An article's unique keys (a person's name and first name, a room's or a class's name...)
// without leading or trailing blanks, made unique with a suffix when another article already
// holds the trimmed keys: none first, then "_1", "_2"...; the last suffix ("_100" for people,
// "_98" for names of things) is used untested.

#include "foundation/rtl/String.h"

#include <functional>
#include <initializer_list>

class TIdentiteSansBlancs {
public:
    // Whether one of the texts differs from its trimmed form.
    static bool AvecBlancs(std::initializer_list<const String*> ATextes);
    // Trims the texts, then appends to each the first suffix for which ALibre, given the
    // suffix, tells the suffixed keys are free.
    static void Rendre(std::initializer_list<String*> ATextes, const std::function<bool(const String& ASuffixe)>& ALibre,
                       int32_t ADernier = 100);
};
