#pragma once
// A person's name and first name without leading or trailing blanks, made unique with a suffix
// when another person already holds the trimmed identity: none first, then "_1" up to "_99";
// when all are taken, "_100" untested.

#include "foundation/rtl/String.h"

#include <functional>

class TIdentiteSansBlancs {
public:
    static bool AvecBlancs(const String& ANom, const String& APrenom) {
        return Trim(ANom) != ANom || Trim(APrenom) != APrenom;
    }
    // ALibre tells whether an identity is free.
    static void Rendre(String& ANom, String& APrenom,
                       const std::function<bool(const String& ANom, const String& APrenom)>& ALibre);
};
