#include "foundation/rtl/TypeInfo.h"

#include <iterator>

const char16_t* TypeKindName(TTypeKind AKind) {
    static constexpr const char16_t* noms[] = {
        u"tkUnknown", u"tkInteger",  u"tkChar",    u"tkEnumeration", u"tkFloat",   u"tkString",
        u"tkSet",     u"tkClass",    u"tkMethod",  u"tkWChar",       u"tkLString", u"tkWString",
        u"tkVariant", u"tkArray",    u"tkRecord",  u"tkInterface",   u"tkInt64",   u"tkDynArray",
        u"tkUString", u"tkClassRef", u"tkPointer", u"tkProcedure"};
    static_assert(std::size(noms) == tkProcedure + 1);
    return size_t(AKind) < std::size(noms) ? noms[AKind] : u"tkUnknown";
}
