#pragma once
// Bytes of the transport's tests: raw records and hexadecimal texts.

#include "foundation/serialisation/tests/Octets.h"

#include <cstring>

template <class T>
TBytes OctetsDe(const T& AValeur) {
    const auto* p = reinterpret_cast<const uint8_t*>(&AValeur);
    return TBytes(p, p + sizeof(T));
}

// AOctets copied at AOffset of ABloc.
inline void Placer(TBytes& ABloc, size_t AOffset, const TBytes& AOctets) {
    std::memcpy(ABloc.data() + AOffset, AOctets.data(), AOctets.size());
}
