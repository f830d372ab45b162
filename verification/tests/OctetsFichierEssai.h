#pragma once
// The bytes of a base's file, as the tests compare them around a check-only run: it must leave
// them exactly as they were.

#include "foundation/rtl/String.h"

#include <fstream>
#include <iterator>
#include <string>

inline std::string OctetsFichierEssai(const String& ANom) {
    std::ifstream f(ToUtf8(ANom), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
