#include "platform/Lcid.h"

#include <unicode/uloc.h>

namespace platform {

bool IsoNamesOfLcid(uint32_t lcid, std::string& language, std::string& country) {
    language.clear();
    country.clear();
    if (lcid == 0) return false;
    char locale[ULOC_FULLNAME_CAPACITY], langue[ULOC_LANG_CAPACITY], pays[ULOC_COUNTRY_CAPACITY];
    UErrorCode erreur = U_ZERO_ERROR;
    int32_t n = uloc_getLocaleForLCID(lcid, locale, sizeof locale, &erreur);
    if (U_FAILURE(erreur) || n <= 0) return false;
    uloc_getLanguage(locale, langue, sizeof langue, &erreur);
    uloc_getCountry(locale, pays, sizeof pays, &erreur);
    if (U_FAILURE(erreur) || langue[0] == 0) return false;
    language = langue;
    country = pays;
    return true;
}

} // namespace platform
