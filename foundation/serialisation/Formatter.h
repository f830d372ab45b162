#pragma once
// The formatter interfaces: what puts typed values onto a stream and takes them back off.
//
// A formatter is used in one direction at a time, and nothing in a stream says which type
// comes next: the reader calls the read operations matching the writer's writes, in the
// same order. Every read and write answers the number of bytes it moved, or -1 when a
// formatter that is not strict failed (a strict one raises EReadError / EWriteError).
//
// Typed values go through the run-time type information of TypeInfo.h; the template forms
// take it from the argument's type:
//
//     AFormateur->Write(ATypeArrondi);          // an enumeration: its ordinal on 4 bytes
//     AFormateur->Read(ASemaines);              // a TSet: its memory image
//     AFormateur->Write(std::vector<int32_t>{5, 6});

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Interface.h"
#include "foundation/rtl/Object.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

class TStream;
class TEncoding;
struct IContexteSerialisation;

// A serialisation mode, passed as a class reference (see FormatSerialisation.h).
struct TDescripteurFormatSerialisation;
using TypeClasseFormatSerialisation = const TDescripteurFormatSerialisation*;

struct IFormatterTypesSimples : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}");
    virtual int32_t WriteBool(bool AValue) = 0;
    virtual int32_t ReadBool(bool& AValue) = 0;
    virtual int32_t WriteChar(char16_t AValue) = 0; // one UTF-16 code unit
    virtual int32_t ReadChar(char16_t& AValue) = 0;
    virtual int32_t WriteShortInt(int8_t AValue) = 0;
    virtual int32_t ReadShortInt(int8_t& AValue) = 0;
    virtual int32_t WriteSmallInt(int16_t AValue) = 0;
    virtual int32_t ReadSmallInt(int16_t& AValue) = 0;
    virtual int32_t WriteLongInt(int32_t AValue) = 0;
    virtual int32_t ReadLongInt(int32_t& AValue) = 0;
    virtual int32_t WriteInt64(int64_t AValue) = 0;
    virtual int32_t ReadInt64(int64_t& AValue) = 0;
    virtual int32_t WriteInteger(int32_t AValue) = 0; // as WriteLongInt
    virtual int32_t ReadInteger(int32_t& AValue) = 0;
    virtual int32_t WriteByte(uint8_t AValue) = 0;
    virtual int32_t ReadByte(uint8_t& AValue) = 0;
    virtual int32_t WriteWord(uint16_t AValue) = 0;
    virtual int32_t ReadWord(uint16_t& AValue) = 0;
    virtual int32_t WriteLongWord(uint32_t AValue) = 0;
    virtual int32_t ReadLongWord(uint32_t& AValue) = 0;
    virtual int32_t WriteCardinal(uint32_t AValue) = 0; // as WriteLongWord
    virtual int32_t ReadCardinal(uint32_t& AValue) = 0;
    virtual int32_t WriteSingle(float AValue) = 0;
    virtual int32_t ReadSingle(float& AValue) = 0;
    virtual int32_t WriteDouble(double AValue) = 0;
    virtual int32_t ReadDouble(double& AValue) = 0;
    virtual int32_t WriteExtended(long double AValue) = 0; // the x87 80-bit format
    virtual int32_t ReadExtended(long double& AValue) = 0;
    virtual int32_t WriteReal(double AValue) = 0; // as WriteDouble
    virtual int32_t ReadReal(double& AValue) = 0;
    virtual int32_t WriteDateTime(TDateTime AValue) = 0;
    virtual int32_t ReadDateTime(TDateTime& AValue) = 0;
    virtual int32_t WriteString(const String& AValue) = 0;
    virtual int32_t ReadString(String& AValue) = 0; // AValue ends with exactly the text read
    virtual int32_t WriteClass(TClass AClasse) = 0; // as its class identity
    virtual int32_t ReadClass(TClass& AClasse) = 0;
    virtual int32_t WriteGUID(const TGUID& AValue) = 0;
    virtual int32_t ReadGUID(TGUID& AValue) = 0;
    virtual int32_t WriteBuffer(const void* ABuffer, int32_t ACount) = 0;
    virtual int32_t ReadBuffer(void* ABuffer, int32_t ACount) = 0;
    // A value described by its run-time type information.
    virtual int32_t Write(const void* AValeur, const TTypeInfo* ATypeInfo) = 0;
    virtual int32_t Read(void* AValeur, const TTypeInfo* ATypeInfo) = 0;
    // Named nesting; what a section means is the concrete formatter's.
    virtual int32_t BeginWriteSection(const String& AName) = 0;
    virtual int32_t BeginReadSection(const String& AName) = 0;
    virtual int32_t EndWriteSection() = 0;
    virtual int32_t EndReadSection() = 0;
    // The stream currently written or read.
    virtual TStream* GetStream() = 0;
    virtual TEncoding* GetEncoding() = 0;
    virtual void SetEncoding(TEncoding* AEncoding) = 0;
    virtual bool GetStrict() = 0;
    virtual void SetStrict(bool AStrict) = 0;

    template <AvecTypeInfo T>
    int32_t Write(const T& AValeur) {
        return Write(static_cast<const void*>(&AValeur), TypeInfo<T>());
    }
    template <AvecTypeInfo T>
    int32_t Read(T& AValeur) {
        return Read(static_cast<void*>(&AValeur), TypeInfo<T>());
    }
};

struct IFormatter : virtual IFormatterTypesSimples {
    static constexpr TGUID IID = TGUID::Parse("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
    virtual ComPtr<IContexteSerialisation> GetContexte() = 0;
    virtual void SetContexte(IContexteSerialisation* AContexte) = 0;
    // An object with its class identity, then its contents in the mode AFormat.
    virtual void WriteInterface(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
    virtual ComPtr<IInterface> ReadInterface(TypeClasseFormatSerialisation AFormat) = 0;
    virtual void WriteObject(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
    // The caller owns the object read (null for none).
    virtual TObject* ReadObject(TypeClasseFormatSerialisation AFormat) = 0;
};
