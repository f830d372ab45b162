#pragma once
// Assertions and the run time's replaceable handler of failed assertions (AssertErrorProc).
// A failed TLX_ASSERT calls AssertErrorProc with the message, the source file, the line and
// an address that identifies the assertion's site; the standard handler raises
// EAssertionFailed. The application may install its own handler.
//
//     TLX_ASSERT(ACompteur >= 0);
//     TLX_ASSERT(ATable != nullptr, u"Table absente");

#include "foundation/rtl/String.h"

#include <cstdint>

using TAssertErrorProc = void (*)(const String& AMessage, const String& AFileName, int32_t ALineNumber,
                                  const void* AErrorAddr);

// The handler that failed assertions call; null stands for the standard handler.
extern TAssertErrorProc AssertErrorProc;

// The standard handler: raises EAssertionFailed with "message (file, ligne n)", the message
// being "Echec de l'assertion" when none is given.
void AssertErrorHandler(const String& AMessage, const String& AFileName, int32_t ALineNumber,
                        const void* AErrorAddr);

// What a failed TLX_ASSERT calls.
void AssertionEchouee(const String& AMessage, const char* AFileName, int32_t ALineNumber,
                      const void* AErrorAddr);

namespace rtl_messages {
inline constexpr const char16_t* SAssertionFailed = u"Echec de l'assertion";
inline constexpr const char16_t* SAssertError = u"%s (%s, ligne %d)";
} // namespace rtl_messages

// The address of a static object of the site stands for the code address of the assertion:
// it is the same at each failure of that assertion and differs from every other one.
#define TLX_ASSERT(ACondition, ...)                                                                          \
    do {                                                                                                     \
        if (!(ACondition)) {                                                                                 \
            static constexpr char tlx_site_assertion = 0;                                                    \
            AssertionEchouee(String(__VA_ARGS__), __FILE__, __LINE__, &tlx_site_assertion);                  \
        }                                                                                                    \
    } while (0)
