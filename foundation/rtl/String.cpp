#include "foundation/rtl/String.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Utf8.h"
#include "platform/Locale.h"

#include <charconv>

namespace {

// A surrogate pair's code point at s[i] (i moved past its second half); a lone surrogate has no
// UTF-8 form and becomes U+FFFD.
uint32_t PointDeCode(StringView s, size_t& i) {
    uint32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
        ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
        c = 0xFFFD;
    }
    return c;
}

} // namespace

size_t TailleUtf8(StringView s) {
    size_t taille = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const uint32_t c = s[i] < 0x80 ? s[i] : PointDeCode(s, i);
        taille += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    return taille;
}

char* EcrireUtf8(StringView s, char* ADestination) {
    char* p = ADestination;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] < 0x80) {
            *p++ = char(s[i]);
            continue;
        }
        const uint32_t c = PointDeCode(s, i);
        if (c < 0x800) {
            *p++ = char(0xC0 | c >> 6);
        } else if (c < 0x10000) {
            *p++ = char(0xE0 | c >> 12);
            *p++ = char(0x80 | (c >> 6 & 0x3F));
        } else {
            *p++ = char(0xF0 | c >> 18);
            *p++ = char(0x80 | (c >> 12 & 0x3F));
            *p++ = char(0x80 | (c >> 6 & 0x3F));
        }
        *p++ = char(0x80 | (c & 0x3F));
    }
    return p;
}

std::string ToUtf8(StringView s) {
    // Sized first, then written without the appends' checks: most texts are ASCII, whose size
    // is their length.
    std::string r(TailleUtf8(s), '\0');
    EcrireUtf8(s, r.data());
    return r;
}

String FromUtf8(std::string_view s) {
    static constexpr uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    String r;
    r.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        uint32_t c = p[i];
        if (c < 0x80) {
            r += char16_t(c);
            ++i;
            continue;
        }
        size_t suite = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
        if (suite == 0) {
            r += u'\uFFFD';
            ++i;
            continue;
        }
        c &= 0x3Fu >> suite;
        size_t j = 1;
        for (; j <= suite && i + j < n && (p[i + j] & 0xC0) == 0x80; ++j) c = c << 6 | (p[i + j] & 0x3F);
        if (j <= suite || c < minimum[suite] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            r += u'\uFFFD'; // truncated, overlong or out of range
            i += j;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            r += char16_t(0xD800 + (c >> 10));
            r += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            r += char16_t(c);
        }
        i += suite + 1;
    }
    return r;
}

String FromAscii(std::string_view s) {
    String r;
    r.reserve(s.size());
    for (unsigned char c : s) r += char16_t(c);
    return r;
}

String IntToStr(int64_t v) {
    char buffer[24];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, v);
    return FromAscii(std::string_view(buffer, size_t(res.ptr - buffer)));
}

String UIntToStr(uint64_t v) {
    char buffer[24];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, v);
    return FromAscii(std::string_view(buffer, size_t(res.ptr - buffer)));
}

String IntToHex(uint64_t v, int digits) {
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    String r;
    do {
        r.insert(r.begin(), hex[v & 15]);
        v >>= 4;
    } while (v);
    if (int(r.size()) < digits) r.insert(0, size_t(digits) - r.size(), u'0');
    return r;
}

bool TryStrToInt64(StringView s, int64_t& v) {
    String t = Trim(s);
    size_t i = 0;
    bool negatif = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negatif = t[i++] == u'-';
    int base = 10;
    if (i < t.size() && t[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= t.size()) return false;
    uint64_t r = 0;
    for (; i < t.size(); ++i) {
        char16_t c = t[i];
        int d = c >= u'0' && c <= u'9'                ? c - u'0'
                : base == 16 && c >= u'A' && c <= u'F' ? c - u'A' + 10
                : base == 16 && c >= u'a' && c <= u'f' ? c - u'a' + 10
                                                       : -1;
        if (d < 0) return false;
        if (r > (UINT64_MAX - uint64_t(d)) / uint64_t(base)) return false;
        r = r * uint64_t(base) + uint64_t(d);
    }
    if (base == 10 && r > (negatif ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX))) return false;
    v = negatif ? int64_t(0 - r) : int64_t(r);
    return true;
}

bool TryStrToInt(StringView s, int32_t& v) {
    int64_t w;
    if (!TryStrToInt64(s, w)) return false;
    // Hexadecimal texts up to FFFFFFFF wrap, so that any 32-bit pattern written in
    // hexadecimal reads back.
    if (w < INT32_MIN || w > int64_t(UINT32_MAX) || (w > INT32_MAX && Pos(u"$", s) == 0 && Pos(u"x", s) == 0 &&
                                                     Pos(u"X", s) == 0))
        return false;
    v = int32_t(uint32_t(w));
    return true;
}

int32_t StrToInt(StringView s) {
    int32_t v;
    if (!TryStrToInt(s, v)) throw EConvertError(Format(rtl_messages::SInvalidInteger, s));
    return v;
}

int32_t StrToIntDef(StringView s, int32_t def) {
    int32_t v;
    return TryStrToInt(s, v) ? v : def;
}

size_t Pos(StringView sub, StringView s, size_t from) {
    if (sub.empty() || from == 0 || from > s.size()) return 0;
    size_t p = s.find(sub, from - 1);
    return p == StringView::npos ? 0 : p + 1;
}

String Copy(StringView s, int64_t index, int64_t count) {
    if (index < 1) index = 1;
    if (count <= 0 || index > int64_t(s.size())) return {};
    return String(s.substr(size_t(index - 1), size_t(count)));
}

String TrimLeft(StringView s) {
    size_t i = 0;
    while (i < s.size() && s[i] <= u' ') ++i;
    return String(s.substr(i));
}

String TrimRight(StringView s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] <= u' ') --n;
    return String(s.substr(0, n));
}

String Trim(StringView s) { return TrimLeft(TrimRight(s)); }

String StringOfChar(char16_t c, size_t n) { return String(n, c); }

String ReplaceAll(StringView s, StringView from, StringView to) {
    if (from.empty()) return String(s);
    String r;
    size_t i = 0;
    for (size_t p; (p = s.find(from, i)) != StringView::npos; i = p + from.size()) {
        r.append(s.substr(i, p - i));
        r.append(to);
    }
    r.append(s.substr(i));
    return r;
}

String UpperCase(StringView s) {
    String r(s);
    for (auto& c : r)
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    return r;
}

String LowerCase(StringView s) {
    String r(s);
    for (auto& c : r)
        if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
    return r;
}

int CompareText(StringView a, StringView b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char16_t x = a[i] >= u'a' && a[i] <= u'z' ? char16_t(a[i] - 32) : a[i];
        char16_t y = b[i] >= u'a' && b[i] <= u'z' ? char16_t(b[i] - 32) : b[i];
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool SameText(StringView a, StringView b) { return a.size() == b.size() && CompareText(a, b) == 0; }

String AnsiUpperCase(StringView s) { return platform::ToUpper(s); }
String AnsiLowerCase(StringView s) { return platform::ToLower(s); }
int AnsiCompareText(StringView a, StringView b) { return platform::CompareStrings(a, b, platform::NORM_IGNORECASE); }
int AnsiCompareStr(StringView a, StringView b) { return platform::CompareStrings(a, b, 0); }
bool AnsiSameText(StringView a, StringView b) { return AnsiCompareText(a, b) == 0; }
