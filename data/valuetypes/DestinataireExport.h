#pragma once
// A recipient of the enciphered export container: its name and its 2048-bit RSA public key,
// as the partners' table declares it and the container enciphers for it.

#include "foundation/rtl/String.h"

#include <array>
#include <cstdint>

// A 2048-bit unsigned integer: 64 words, least significant first.
using TypeEntierRsa2048 = std::array<uint32_t, 64>;

struct TypeInfosDestinataireExport {
    String Nom;
    TypeEntierRsa2048 Exposant{};
    TypeEntierRsa2048 Modulo{};
};
