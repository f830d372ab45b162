#pragma once
// Helpers of the calendar tests: domains written as their text form, and printed that way.

#include "foundation/calendar/Domaine.h"

#include <gtest/gtest.h>
#include <ostream>

// A domain from its text form, "[1..5,8]".
inline TypeDomaine Dom(StringView ATexte) {
    TypeDomaine domaine;
    EXPECT_TRUE(domaine.FromString(ATexte)) << ToUtf8(ATexte);
    return domaine;
}

inline void PrintTo(const TypeDomaine& ADomaine, std::ostream* AFlux) {
    *AFlux << ToUtf8(ADomaine.ToString()) << " (0x" << std::hex << ADomaine.Bits() << std::dec << ")";
}

inline TDateTime Jour(int AAnnee, int AMois, int AJour) {
    return EncodeDate(AAnnee, AMois, AJour);
}
