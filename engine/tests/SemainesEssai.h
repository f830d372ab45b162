#pragma once
// A week domain written as the list of its weeks, for tests that build no base.

#include "foundation/calendar/Domaine.h"

#include <initializer_list>

inline TypeDomaine SemainesEssai(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (uint32_t s : ASemaines) d.AjouterSemaine(s);
    return d;
}
