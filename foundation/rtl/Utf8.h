#pragma once
// UTF-8 written into a buffer its caller owns, byte for byte as ToUtf8 writes it (a lone
// surrogate as U+FFFD).

#include "foundation/rtl/String.h"

// The number of bytes, and the bytes written at ADestination (no terminator); the end of what
// was written.
size_t TailleUtf8(StringView s);
char* EcrireUtf8(StringView s, char* ADestination);
