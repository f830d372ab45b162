#pragma once
// The scrambling of the SMS gateway's requests and replies. It hides the payload from a casual
// look; it protects nothing (use the gateway over https for that).
//
// Scrambled form: the 4 bytes "xml=", then each byte XORed with the high byte of a 16-bit key;
// after each byte the key becomes (key + scrambled byte) x multiplier + addend, modulo 65536.
// Seed, multiplier and addend are the gateway's: settings of the section "SMS" of the
// application parameters ("GraineCryptage", "MultiplicateurCryptage", "IncrementCryptage",
// decimal or "0x" hexadecimal), whose defaults are the values below.

#include "foundation/rtl/Exceptions.h"

#include <cstdint>

inline constexpr const char16_t* SFormatFluxIncorrect = u"Format de flux incorrect.";

// A reply that is not in the scrambled form.
TLX_DECLARE_EXCEPTION(EMauvaisFormat, Exception)

struct TypeConstantesCryptageSMS {
    uint16_t Graine = 0x5A3C;
    uint16_t Multiplicateur = 0x6D2B;
    uint16_t Increment = 0x3E71;
};

// The constants of the settings (each default where a setting is absent or not a 16-bit number).
TypeConstantesCryptageSMS ConstantesCryptageSMS();

// "xml=" and the scrambled bytes.
TBytes Crypter(const TBytes& AClair, const TypeConstantesCryptageSMS& AConstantes);
// Raises EMauvaisFormat (SFormatFluxIncorrect) when the bytes are shorter than 4 or do not
// start with "xml=".
TBytes Decrypter(const TBytes& ACrypte, const TypeConstantesCryptageSMS& AConstantes);
