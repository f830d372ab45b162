#pragma once
// The binary form of a week domain: its 8 bytes as one 64-bit integer, unchanged (weeks and
// any stray bits alike), e.g. [1..5,8] is 3E 01 00 00 00 00 00 00.

#include "foundation/calendar/Domaine.h"

#include <cstdint>

struct IFormatterTypesSimples;

// Both answer the formatter's result: 8, or -1 from a formatter that is not strict (a strict
// one raises). A failed read leaves the domain as it was.
int32_t EcrireDomaine(IFormatterTypesSimples& AFormatter, const TypeDomaine& ADomaine);
int32_t LireDomaine(IFormatterTypesSimples& AFormatter, TypeDomaine& ADomaine);
