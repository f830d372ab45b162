#pragma once
// The screen sizes (and the export and print layouts) for which a list keeps its own column
// widths.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreTailleColonne : uint8_t {
    TailleCol640X480,
    TailleCol800X600,
    TailleCol1024X768,
    TailleCol1152X864,
    TailleCol1280X1024,
    TailleCol1600X1200,
    TailleColAutre1,
    TailleColAutre2,
    TailleColExp,
    TailleColImp
};
TLX_ENUM(TypeGenreTailleColonne, TailleCol640X480, TailleCol800X600, TailleCol1024X768, TailleCol1152X864,
         TailleCol1280X1024, TailleCol1600X1200, TailleColAutre1, TailleColAutre2, TailleColExp, TailleColImp)
