#pragma once
// The binary formatter a formatter target reads with, chosen by the first byte of its input:
//
//   bit 0   TBinaryFormatterWithSize instead of TBinaryFormatter
//   bit 1   not strict (short reads answer -1 instead of raising)
//   bits 2-3  text encoding: UTF-8, UTF-16, the ANSI code page, UTF-8
//   bits 4-7  left to the target

#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"

#include <memory>

inline uint8_t ChoixFormateur(bool AAvecTaille, bool AStrict, int AEncodage = 0, int ALibre = 0) {
    return uint8_t((AAvecTaille ? 1 : 0) | (AStrict ? 0 : 2) | (AEncodage << 2) | (ALibre << 4));
}

inline std::unique_ptr<TBinaryFormatter> CreerFormateur(uint8_t AChoix, TStream* AFlux) {
    TEncoding* const encodages[] = {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::Default(),
                                    TEncoding::UTF8()};
    TEncoding* encodage = encodages[(AChoix >> 2) & 3];
    const bool strict = !(AChoix & 2);
    if (AChoix & 1) return std::make_unique<TBinaryFormatterWithSize>(encodage, strict, AFlux, false);
    return std::make_unique<TBinaryFormatter>(encodage, strict, AFlux, false);
}
