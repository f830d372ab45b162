#pragma once
// Percent-encoding of a text put into a URL, as the help messages' links carry it: the text's
// UTF-8 bytes that a URL cannot hold as they are become %HH (upper-case digits). Encoded: the
// control characters, the space, bytes outside ASCII and " < > [ \ ] ^ ` { | }; the URL's own
// punctuation (/ : @ & = + $ , ; ~ ! * ' ( ) . - _) stays. The first ? or # starts the query or
// the fragment, which is copied unchanged.

#include "foundation/rtl/String.h"

#include <cstdint>

enum : uint32_t {
    // The % sign is encoded too (otherwise it is taken as the start of an encoding already made).
    EncodageUrlPourcent = 0x1,
    // The whole text is one segment of a path: ? # and / are encoded as well, nothing is copied.
    EncodageUrlSegment = 0x2,
};

String EncoderUrlUtf8(const String& ATexte, uint32_t AFlags);
// With the % sign encoded.
String EncoderUrl(const String& ATexte);
