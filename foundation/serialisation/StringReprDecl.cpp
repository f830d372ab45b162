#include "foundation/serialisation/StringReprDecl.h"

#include "foundation/rtl/Exceptions.h"

TLX_CLASS_IMPL(TStringReprDecl)

String TStringReprDecl::ToStringRepr(TClassStringReprDecl, const void*) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

bool TStringReprDecl::FromStrinRepr(TClassStringReprDecl, void*, const String&) {
    return false;
}
