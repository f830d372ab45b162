#pragma once
// A version as it travels and as base files keep it, 272 bytes, little-endian:
//
//     0    NomApplication  TypeChaineCourte255Ansi
//     256  NoVersion, NoSousVersion, NoRelease, NoSousRelease  uint32 each

#include "foundation/product/Version.h"
#include "foundation/rtl/TypeInfo.h"
#include "foundation/text/ChaineCourte.h"

#include <cstdint>

#pragma pack(push, 1)
struct TypeNetVersion {
    TypeChaineCourte255Ansi NomApplication;
    uint32_t NoVersion = 0;
    uint32_t NoSousVersion = 0;
    uint32_t NoRelease = 0;
    uint32_t NoSousRelease = 0;

    TypeNetVersion() = default;
    // The application name (cut to 255 ANSI characters) and the first four numbers (0 where
    // the version has fewer).
    explicit TypeNetVersion(const TypeVersion& AVersion);
    // The four numbers (each cut to a byte) and the name; raises when the name's length byte
    // is wrong (never in a record built here).
    explicit operator TypeVersion() const;
};
#pragma pack(pop)
TLX_RECORD(TypeNetVersion, NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease)
static_assert(sizeof(TypeNetVersion) == 272);
