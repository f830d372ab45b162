#pragma once
// Windows locale identifiers (LCID, such as 1036 for French of France) and the ISO names
// of their language and country, as the system's locale information gives them.

#include <cstdint>
#include <string>

namespace platform {

// The ISO 639 language name ("fr") and the ISO 3166 country name ("FR") of the locale; the
// country is empty for a locale of a language alone. False, both empty, for an unknown
// identifier.
bool IsoNamesOfLcid(uint32_t lcid, std::string& language, std::string& country);

} // namespace platform
