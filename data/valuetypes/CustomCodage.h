#pragma once
// Random codes (replies of the log-in exchange among others), drawn from the system's secure
// generator.

#include "foundation/rtl/String.h"

#include <cstdint>

class TCustomCodage {
public:
    TCustomCodage() = delete;
    // ANombreCaracteres characters from the capitals without G, I, L and O, plus "2345789" with
    // AAvecChiffres and the small letters likewise with AMelangerMinEtMaj; with ASansRepetition
    // and fewer characters than the alphabet holds, none twice. Empty for 0 or less.
    static String GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                  bool AMelangerMinEtMaj);
};
