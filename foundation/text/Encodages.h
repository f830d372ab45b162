#pragma once
// Text encodings by code page, byte-order mark detection, and texts filtered through an
// encoding (file names, logins).
//
// EncodageDePage answers either one of the shared standard encodings or a new one owned by
// the caller; the handle it returns knows which, and frees only what it owns:
//
//     TEncodagePage e = EncodageDePage(1252);
//     TBytes octets = e->GetBytes(texte);
//     LibererEncodage(e);                    // or let the handle go out of scope

#include "foundation/rtl/String.h"

#include <cstdint>
#include <memory>

class TEncoding;

// Frees an encoding unless it is one of the shared standard encodings.
struct TLibereurEncodage {
    void operator()(TEncoding* AEncodage) const;
};
using TEncodagePage = std::unique_ptr<TEncoding, TLibereurEncodage>;

// 0: the system's default (ANSI) encoding; 1200: UTF-16 little-endian; 1201: UTF-16
// big-endian; 20127: ASCII; 65000: UTF-7; 65001: UTF-8 (all shared); any other code page a
// new encoding (EEncodingError when the code page is unknown).
TEncodagePage EncodageDePage(int32_t ACodePage);
// Frees the encoding unless it is shared, and empties the handle in every case.
void LibererEncodage(TEncodagePage& AEncodage);

// Recognises the byte-order marks of UTF-8 and UTF-16 (both byte orders) at the start of
// AOctets: sets AEncodage to the shared encoding and answers the mark's length. Without a
// mark AEncodage becomes AParDefaut and the answer is 0.
int32_t DetecterEncodage(const TBytes& AOctets, TEncoding*& AEncodage, TEncoding* AParDefaut);

// The text converted to AEncodage and back: characters it cannot hold are replaced as it
// replaces them.
String FiltrerParEncodage(StringView S, const TEncoding& AEncodage);
// The text in its closest ASCII form, accented letters losing their accent (any other
// character outside ASCII becoming "?"), its typographic apostrophes (’ ‘ ʼ) kept: the key
// that starts the walk of a name index at the names written with them, where a "?" would
// start it before every name with an apostrophe at that place ("L’Abbé" before "L’Épine").
String CleAsciiApostrophesGardees(StringView ATexte);
// A name usable as a file name: the text through ASCII, spaces as "_", and ? * , " ~ / \ < > : |
// removed (non-ASCII characters thus disappear).
String NettoyerNomFichier(StringView S);
// The same that keeps every letter, whatever its script (file names are UTF-8 here): spaces as
// "_", the characters ? * , " ~ / \ < > : | and the control characters removed, a character
// that UTF-8 cannot hold (half a surrogate pair) dropped; at most 200 bytes of UTF-8, cut
// between characters, so that a suffix and an extension still fit a file system's 255.
String NettoyerNomFichierUnicode(StringView S);
// AMode 1: lower case in the user's locale; 3: lower case then through ASCII; otherwise S.
String ConvertirCasse(StringView S, int32_t AMode);
