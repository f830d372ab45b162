#pragma once
// Text forms of values in memory: a value type that has a text of its own (a week domain, a
// fixed short string) names a declarer class whose class methods turn the value at an address
// into its text and, when the type allows it, read a text back into it. Field descriptors show
// such a field with its text form (InfosChamps.h); see SingletonInfosGlobales.h for the
// declaration.

#include "foundation/rtl/Object.h"

class TStringReprDecl;
struct TDescripteurStringReprDecl;
using TClassStringReprDecl = const TDescripteurStringReprDecl*;

// The class reference of a text-form declarer: its virtual class methods.
struct TDescripteurStringReprDecl : TClassInfo {
    String (*FToStringRepr)(TClassStringReprDecl Self, const void* AContenu);
    bool (*FFromStrinRepr)(TClassStringReprDecl Self, void* AContenu, const String& ARepr);

    String ToStringRepr(const void* AContenu) const { return FToStringRepr(this, AContenu); }
    bool FromStrinRepr(void* AContenu, const String& ARepr) const {
        return FFromStrinRepr(this, AContenu, ARepr);
    }

    template <class T>
    static constexpr TDescripteurStringReprDecl Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfo::Of<T>(name, parent), &T::ToStringRepr, &T::FromStrinRepr};
    }
};

//     class TStringReprDomaine : public TStringReprDecl {
//         TLX_CLASS(TStringReprDomaine, TStringReprDecl)
//     public:
//         static String ToStringRepr(TClassStringReprDecl Self, const void* AContenu);
//     };
class TStringReprDecl : public TObject {
public:
    using TDescripteur = TDescripteurStringReprDecl;
    TLX_CLASS(TStringReprDecl, TObject)
public:
    // Abstract: raises EAbstractError.
    static String ToStringRepr(TClassStringReprDecl Self, const void* AContenu);
    // Stores the value that ARepr stands for; False (nothing stored) when the type's text
    // cannot be read back, as here.
    static bool FromStrinRepr(TClassStringReprDecl Self, void* AContenu, const String& ARepr);
};
