#include "foundation/rtl/Assert.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"

TAssertErrorProc AssertErrorProc = &AssertErrorHandler;

void AssertErrorHandler(const String& AMessage, const String& AFileName, int32_t ALineNumber, const void*) {
    const String message = AMessage.empty() ? String(rtl_messages::SAssertionFailed) : AMessage;
    throw EAssertionFailed(Format(rtl_messages::SAssertError, message, AFileName, ALineNumber));
}

void AssertionEchouee(const String& AMessage, const char* AFileName, int32_t ALineNumber,
                      const void* AErrorAddr) {
    TAssertErrorProc gestionnaire = AssertErrorProc ? AssertErrorProc : &AssertErrorHandler;
    gestionnaire(AMessage, FromUtf8(AFileName), ALineNumber, AErrorAddr);
}
