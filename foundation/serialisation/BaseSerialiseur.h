#pragma once
// Serialisers of values in memory: one function per type writes the value at an address
// through the formatter's operation for that type (mSerialise), or reads into it through
// the matching read (mDeserialise), and answers the formatter's result. The bytes are the
// formatter's (BinaryFormatter.h): SerialiserWord moves 2 bytes, SerialiserString a count
// and the text, and so on.
//
// A value type names its own serialiser through a declarer class (TSerializerDecl), whose
// class method GetSerialiseur hands it over; see SingletonInfosGlobales.h for the declaration.

#include "foundation/rtl/Object.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

struct IFormatterTypesSimples;

enum TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };
TLX_ENUM(TypeModeSerialisation, mSerialise, mDeserialise)

using TSerialiseur_ = int32_t (*)(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples* AFormatter);

class TBaseSerialiseur : public TObject {
    TLX_CLASS(TBaseSerialiseur, TObject)
public:
    static int32_t SerialiserBool(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserChar(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu,
                                      IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu,
                                      IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserLongInt(TypeModeSerialisation AMode, void* AContenu,
                                     IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserInt64(TypeModeSerialisation AMode, void* AContenu,
                                   IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserInteger(TypeModeSerialisation AMode, void* AContenu,
                                     IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserByte(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserWord(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserLongWord(TypeModeSerialisation AMode, void* AContenu,
                                      IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu,
                                      IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserSingle(TypeModeSerialisation AMode, void* AContenu,
                                    IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserDouble(TypeModeSerialisation AMode, void* AContenu,
                                    IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserExtended(TypeModeSerialisation AMode, void* AContenu,
                                      IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserReal(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu,
                                       IFormatterTypesSimples* AFormatter);
    // Reading first empties the target.
    static int32_t SerialiserString(TypeModeSerialisation AMode, void* AContenu,
                                    IFormatterTypesSimples* AFormatter);
    // A compact text (TexteCompact.h) travels as a string.
    static int32_t SerialiserTexteCompact(TypeModeSerialisation AMode, void* AContenu,
                                          IFormatterTypesSimples* AFormatter);
    // A short string of 255 characters at most (a length byte, then the bytes of the ANSI code
    // page) travels as a string; a longer text read is cut to 255 characters.
    static int32_t SerialiserShortString(TypeModeSerialisation AMode, void* AContenu,
                                         IFormatterTypesSimples* AFormatter);
    // A class reference, as its class identity.
    static int32_t SerialiserTClass(TypeModeSerialisation AMode, void* AContenu,
                                    IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserGUID(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples* AFormatter);
};

class TSerializerDecl;
struct TDescripteurSerializerDecl;
using TClasseSerializerDecl = const TDescripteurSerializerDecl*;

// The class reference of a serialiser declarer: its virtual class method GetSerialiseur.
struct TDescripteurSerializerDecl : TClassInfo {
    TSerialiseur_ (*FGetSerialiseur)(TClasseSerializerDecl Self);

    TSerialiseur_ GetSerialiseur() const { return FGetSerialiseur(this); }

    template <class T>
    static constexpr TDescripteurSerializerDecl Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfo::Of<T>(name, parent), &T::GetSerialiseur};
    }
};

// Base of the classes that declare a value type's serialiser (as TComparerDecl does for
// comparers).
class TSerializerDecl : public TBaseSerialiseur {
public:
    using TDescripteur = TDescripteurSerializerDecl;
    TLX_CLASS(TSerializerDecl, TBaseSerialiseur)
public:
    // Abstract: raises EAbstractError.
    static TSerialiseur_ GetSerialiseur(TClasseSerializerDecl Self);
};
