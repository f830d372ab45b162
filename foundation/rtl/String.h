#pragma once
// The system's text type and the small conversions every unit needs.
//
// Text is UTF-16: lengths, positions and "at most N characters" count UTF-16 code units.
// Positions taken or returned by the functions below are 1-based, and 0 means "not found".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using String = std::u16string;
using StringView = std::u16string_view;
using TStringDynArray = std::vector<String>;
using TBytes = std::vector<uint8_t>;

// UTF-8 <-> UTF-16. Invalid sequences become U+FFFD.
std::string ToUtf8(StringView s);
String FromUtf8(std::string_view s);
// Plain ASCII text (source literals); bytes above 127 are taken as Latin-1.
String FromAscii(std::string_view s);

String IntToStr(int64_t v);
String UIntToStr(uint64_t v);
// Upper-case hexadecimal, at least `digits` digits.
String IntToHex(uint64_t v, int digits);
// Decimal integer with optional sign and surrounding blanks; "$" or "0x" prefix for hexadecimal.
bool TryStrToInt(StringView s, int32_t& v);
bool TryStrToInt64(StringView s, int64_t& v);
int32_t StrToInt(StringView s); // raises EConvertError
int32_t StrToIntDef(StringView s, int32_t def);

// 1-based position of `sub` in `s` at or after `from`; 0 when absent.
size_t Pos(StringView sub, StringView s, size_t from = 1);
// Up to `count` characters of `s` from 1-based `index`; out-of-range parts are dropped.
String Copy(StringView s, int64_t index, int64_t count);
String Trim(StringView s);      // removes characters <= U+0020 at both ends
String TrimLeft(StringView s);
String TrimRight(StringView s);
String StringOfChar(char16_t c, size_t n);
String ReplaceAll(StringView s, StringView from, StringView to);

// ASCII-only case mapping and comparison.
String UpperCase(StringView s);
String LowerCase(StringView s);
int CompareText(StringView a, StringView b);
bool SameText(StringView a, StringView b);

// Locale-aware case mapping and comparison, in the user's locale.
String AnsiUpperCase(StringView s);
String AnsiLowerCase(StringView s);
int AnsiCompareText(StringView a, StringView b); // case-insensitive, -1/0/1
int AnsiCompareStr(StringView a, StringView b);  // case-sensitive, -1/0/1
bool AnsiSameText(StringView a, StringView b);
