#pragma once
// The texts of a diagnostic dump in memory (field names, field contents), as a debugger reads
// them: one entry per text, a signed 32-bit little-endian byte count followed by that many
// bytes of UTF-8 (no bytes for an empty text).
//
//     01 00 00 00 61  00 00 00 00        "a", then ""

#include "foundation/rtl/Streams.h"

class TDebugStream : public TMemoryStream {
    TLX_CLASS(TDebugStream, TMemoryStream)
public:
    // Appends the entry at the stream's position.
    void AjouterChaine(const String& AChaine);

    // The texts of the entries from the start of ADonnees, while the read position is below
    // ALongueur - 1 and the count read is not negative. Raises EReadError when an entry runs
    // past ALongueur.
    static TStringDynArray Decoder(const uint8_t* ADonnees, int32_t ALongueur);
};
