#include "foundation/rtl/Guid.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "platform/Random.h"

#include <cerrno>

String GUIDToString(const TGUID& g) {
    String s;
    s.reserve(38);
    s += u'{';
    s += IntToHex(g.D1, 8);
    s += u'-';
    s += IntToHex(g.D2, 4);
    s += u'-';
    s += IntToHex(g.D3, 4);
    s += u'-';
    for (int i = 0; i < 8; ++i) {
        if (i == 2) s += u'-';
        s += IntToHex(g.D4[i], 2);
    }
    s += u'}';
    return s;
}

namespace {
bool HexDigits(StringView s, size_t at, size_t n, uint32_t& v) {
    v = 0;
    for (size_t i = at; i < at + n; ++i) {
        char16_t c = s[i];
        int d = c >= u'0' && c <= u'9'   ? c - u'0'
                : c >= u'A' && c <= u'F' ? c - u'A' + 10
                : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                         : -1;
        if (d < 0) return false;
        v = v * 16 + uint32_t(d);
    }
    return true;
}
} // namespace

bool TryStringToGUID(StringView s, TGUID& g) {
    if (s.size() != 38 || s[0] != u'{' || s[9] != u'-' || s[14] != u'-' || s[19] != u'-' || s[24] != u'-' ||
        s[37] != u'}')
        return false;
    TGUID r;
    uint32_t v;
    if (!HexDigits(s, 1, 8, r.D1)) return false;
    if (!HexDigits(s, 10, 4, v)) return false;
    r.D2 = uint16_t(v);
    if (!HexDigits(s, 15, 4, v)) return false;
    r.D3 = uint16_t(v);
    for (int i = 0; i < 8; ++i) {
        if (!HexDigits(s, i < 2 ? 20 + 2 * i : 25 + 2 * (i - 2), 2, v)) return false;
        r.D4[i] = uint8_t(v);
    }
    g = r;
    return true;
}

TGUID StringToGUID(StringView s) {
    TGUID g;
    if (!TryStringToGUID(s, g)) throw EConvertError(Format(rtl_messages::SInvalidGUID, s));
    return g;
}

TGUID CreateGUID() {
    TGUID g;
    if (!platform::RandomBytes(&g, sizeof g)) RaiseLastOSError();
    g.D3 = uint16_t((g.D3 & 0x0FFF) | 0x4000); // version 4
    g.D4[0] = uint8_t((g.D4[0] & 0x3F) | 0x80); // RFC 4122 variant
    return g;
}
