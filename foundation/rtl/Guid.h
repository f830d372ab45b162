#pragma once
// TGUID: the 16-byte identifier of interfaces, meta-information entries and proxy lists.
// Its memory layout (Data1 and Data2/Data3 little-endian, then 8 bytes) is what the
// binary formatter writes.

#include "foundation/rtl/TypeInfo.h"

#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>

struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    uint8_t D4[8] = {};

    // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time; a malformed literal
    // does not compile.
    static consteval TGUID Parse(const char (&s)[39]);

    constexpr bool IsEmpty() const { return *this == TGUID{}; }
    constexpr bool operator==(const TGUID&) const = default;
    constexpr std::strong_ordering operator<=>(const TGUID& o) const {
        if (auto c = D1 <=> o.D1; c != 0) return c;
        if (auto c = D2 <=> o.D2; c != 0) return c;
        if (auto c = D3 <=> o.D3; c != 0) return c;
        for (int i = 0; i < 8; ++i)
            if (auto c = D4[i] <=> o.D4[i]; c != 0) return c;
        return std::strong_ordering::equal;
    }

private:
    static consteval uint32_t Hex(const char* s, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            char c = s[i];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                           : throw "invalid GUID digit";
            v = v * 16 + uint32_t(d);
        }
        return v;
    }
};

consteval TGUID TGUID::Parse(const char (&s)[39]) {
    if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
        throw "invalid GUID layout";
    TGUID g;
    g.D1 = Hex(s + 1, 8);
    g.D2 = uint16_t(Hex(s + 10, 4));
    g.D3 = uint16_t(Hex(s + 15, 4));
    g.D4[0] = uint8_t(Hex(s + 20, 2));
    g.D4[1] = uint8_t(Hex(s + 22, 2));
    for (int i = 0; i < 6; ++i) g.D4[2 + i] = uint8_t(Hex(s + 25 + 2 * i, 2));
    return g;
}

static_assert(sizeof(TGUID) == 16);
TLX_RECORD(TGUID, D1, D2, D3, D4)

// "{00112233-4455-6677-8899-AABBCCDDEEFF}", upper case.
String GUIDToString(const TGUID& g);
// Accepts the registry form above (hex digits of either case); raises EConvertError otherwise.
TGUID StringToGUID(StringView s);
bool TryStringToGUID(StringView s, TGUID& g);
// A new random (version 4) GUID.
TGUID CreateGUID();

template <>
struct std::hash<TGUID> {
    size_t operator()(const TGUID& g) const noexcept {
        uint64_t a, b;
        std::memcpy(&a, &g, 8);
        std::memcpy(&b, reinterpret_cast<const char*>(&g) + 8, 8);
        return size_t(a * 0x9E3779B97F4A7C15ull ^ b);
    }
};
