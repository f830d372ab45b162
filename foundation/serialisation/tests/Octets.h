#pragma once
// Bytes of the formatter tests: written as hexadecimal text, compared as vectors.

#include "foundation/rtl/Streams.h"
#include "foundation/rtl/String.h"

#include <algorithm>
#include <string_view>

// "02 00 00 00 41 62" -> {0x02, 0x00, 0x00, 0x00, 0x41, 0x62}
inline TBytes Hex(std::string_view ATexte) {
    TBytes octets;
    auto chiffre = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (size_t i = 0; i + 1 < ATexte.size(); ++i) {
        if (ATexte[i] == ' ') continue;
        octets.push_back(uint8_t(chiffre(ATexte[i]) * 16 + chiffre(ATexte[i + 1])));
        ++i;
    }
    return octets;
}

// A string as the binary formatter writes it: its count, then its UTF-8 bytes.
inline TBytes Chaine(std::string_view AUtf8) {
    TBytes octets(4 + AUtf8.size());
    for (size_t i = 0; i < 4; ++i) octets[i] = uint8_t(AUtf8.size() >> (8 * i));
    std::copy(AUtf8.begin(), AUtf8.end(), octets.begin() + 4);
    return octets;
}

inline TBytes operator+(TBytes A, const TBytes& B) {
    for (uint8_t octet : B) A.push_back(octet);
    return A;
}

inline TBytes Contenu(TCustomMemoryStream& AFlux) {
    auto* p = static_cast<const uint8_t*>(AFlux.Memory());
    return TBytes(p, p + AFlux.Size());
}

// A memory stream holding ABytes, positioned at its start.
inline void Remplir(TMemoryStream& AFlux, const TBytes& AOctets) {
    AFlux.Clear();
    AFlux.Write(AOctets.data(), int32_t(AOctets.size()));
    AFlux.SetPosition(0);
}
