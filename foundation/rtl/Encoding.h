#pragma once
// Text encodings (TEncoding). The standard encodings are shared objects that nobody frees
// (IsStandardEncoding); GetEncoding(code page) makes a new one, owned by its caller.
// Characters an encoding cannot hold become "?".

#include "foundation/rtl/Exceptions.h"

#include <memory>

class TEncoding : public TObject {
    TLX_CLASS(TEncoding, TObject)
public:
    virtual int CodePage() const = 0;
    virtual TBytes GetBytes(StringView AText) const = 0;
    virtual String GetString(const uint8_t* AData, size_t ACount) const = 0;
    String GetString(const TBytes& ABytes) const { return GetString(ABytes.data(), ABytes.size()); }
    // The byte-order mark written in front of a text file in this encoding.
    virtual TBytes GetPreamble() const { return {}; }

    static TEncoding* UTF8();
    static TEncoding* Unicode();          // UTF-16 little-endian, code page 1200
    static TEncoding* BigEndianUnicode(); // code page 1201
    static TEncoding* ASCII();            // code page 20127
    static TEncoding* UTF7();             // code page 65000
    static TEncoding* Default();          // the system's ANSI code page, Windows-1252
    static bool IsStandardEncoding(const TEncoding* AEncoding);
    // A new encoding for a code page; raises EEncodingError when the code page is unknown.
    static std::unique_ptr<TEncoding> GetEncoding(int ACodePage);
};
