#pragma once
// Bytes as upper-case hexadecimal text, two characters per byte, high nibble first.

#include "foundation/rtl/String.h"

#include <cstddef>

inline constexpr const char16_t* RS_HexaIncorrect = u"Valeur héxadécimale incorrecte";

String OctetsEnHexa(const void* AOctets, size_t ACompte);
// True when the text has exactly 2 * ACompte characters, each of "0123456789ABCDEF" (lower-
// case letters are refused); AOctets is written only then.
bool TryHexaEnOctets(StringView ATexte, void* AOctets, size_t ACompte);
// The same, raising EConvertError (RS_HexaIncorrect).
void HexaEnOctets(StringView ATexte, void* AOctets, size_t ACompte);
