#pragma once
// The user's locale: comparison and case mapping of UTF-16 text as the Windows locale
// services do them (CompareString, CharUpper, LCMapString). The locale is French unless
// SetLocale names another one.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Flags of CompareStrings, with the values of the Windows flags of the same names.
constexpr uint32_t NORM_IGNORECASE = 0x00000001;
constexpr uint32_t NORM_IGNORENONSPACE = 0x00000002; // accents and other diacritics
constexpr uint32_t NORM_IGNORESYMBOLS = 0x00000004;
constexpr uint32_t SORT_STRINGSORT = 0x00001000; // punctuation sorts as symbols, not ignored

// Locale name as ICU knows it ("fr_FR"); affects every function below.
void SetLocale(const char* name);
const char* GetLocale();

// -1, 0 or 1.
int CompareStrings(std::u16string_view a, std::u16string_view b, uint32_t flags);
std::u16string ToUpper(std::u16string_view s);
std::u16string ToLower(std::u16string_view s);
// The text without its diacritics (é -> e, Œ stays Œ).
std::u16string RemoveAccents(std::u16string_view s);

} // namespace platform
