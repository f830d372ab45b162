#include "foundation/serialisation/BaseSerialiseur.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/Formatter.h"

#include <algorithm>

TLX_CLASS_IMPL(TBaseSerialiseur)
TLX_CLASS_IMPL(TSerializerDecl)

namespace {

// The formatter's write and read of one primitive, applied to the value at AContenu.
template <class T>
int32_t Serialiser(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter,
                   int32_t (IFormatterTypesSimples::*AEcrire)(T),
                   int32_t (IFormatterTypesSimples::*ALire)(T&)) {
    T* valeur = static_cast<T*>(AContenu);
    return AMode == mSerialise ? (AFormatter->*AEcrire)(*valeur) : (AFormatter->*ALire)(*valeur);
}

template <class T>
int32_t SerialiserRef(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter,
                      int32_t (IFormatterTypesSimples::*AEcrire)(const T&),
                      int32_t (IFormatterTypesSimples::*ALire)(T&)) {
    T* valeur = static_cast<T*>(AContenu);
    return AMode == mSerialise ? (AFormatter->*AEcrire)(*valeur) : (AFormatter->*ALire)(*valeur);
}

constexpr size_t kLongueurMaxChaineCourte = 255;

} // namespace

using F = IFormatterTypesSimples;

int32_t TBaseSerialiseur::SerialiserBool(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<bool>(AMode, AContenu, AFormatter, &F::WriteBool, &F::ReadBool);
}
int32_t TBaseSerialiseur::SerialiserChar(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<char16_t>(AMode, AContenu, AFormatter, &F::WriteChar, &F::ReadChar);
}
int32_t TBaseSerialiseur::SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<int8_t>(AMode, AContenu, AFormatter, &F::WriteShortInt, &F::ReadShortInt);
}
int32_t TBaseSerialiseur::SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<int16_t>(AMode, AContenu, AFormatter, &F::WriteSmallInt, &F::ReadSmallInt);
}
int32_t TBaseSerialiseur::SerialiserLongInt(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<int32_t>(AMode, AContenu, AFormatter, &F::WriteLongInt, &F::ReadLongInt);
}
int32_t TBaseSerialiseur::SerialiserInt64(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<int64_t>(AMode, AContenu, AFormatter, &F::WriteInt64, &F::ReadInt64);
}
int32_t TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<int32_t>(AMode, AContenu, AFormatter, &F::WriteInteger, &F::ReadInteger);
}
int32_t TBaseSerialiseur::SerialiserByte(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<uint8_t>(AMode, AContenu, AFormatter, &F::WriteByte, &F::ReadByte);
}
int32_t TBaseSerialiseur::SerialiserWord(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<uint16_t>(AMode, AContenu, AFormatter, &F::WriteWord, &F::ReadWord);
}
int32_t TBaseSerialiseur::SerialiserLongWord(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<uint32_t>(AMode, AContenu, AFormatter, &F::WriteLongWord, &F::ReadLongWord);
}
int32_t TBaseSerialiseur::SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<uint32_t>(AMode, AContenu, AFormatter, &F::WriteCardinal, &F::ReadCardinal);
}
int32_t TBaseSerialiseur::SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<float>(AMode, AContenu, AFormatter, &F::WriteSingle, &F::ReadSingle);
}
int32_t TBaseSerialiseur::SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<double>(AMode, AContenu, AFormatter, &F::WriteDouble, &F::ReadDouble);
}
int32_t TBaseSerialiseur::SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<long double>(AMode, AContenu, AFormatter, &F::WriteExtended, &F::ReadExtended);
}
int32_t TBaseSerialiseur::SerialiserReal(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<double>(AMode, AContenu, AFormatter, &F::WriteReal, &F::ReadReal);
}
int32_t TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<TDateTime>(AMode, AContenu, AFormatter, &F::WriteDateTime, &F::ReadDateTime);
}

int32_t TBaseSerialiseur::SerialiserString(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    if (AMode == mDeserialise) static_cast<String*>(AContenu)->clear();
    return SerialiserRef<String>(AMode, AContenu, AFormatter, &F::WriteString, &F::ReadString);
}

int32_t TBaseSerialiseur::SerialiserTexteCompact(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    auto* texte = static_cast<TTexteCompact*>(AContenu);
    if (AMode == mSerialise) return AFormatter->WriteString(texte->Texte());
    String lu;
    const int32_t resultat = AFormatter->ReadString(lu);
    *texte = lu;
    return resultat;
}

int32_t TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    auto* octets = static_cast<uint8_t*>(AContenu);
    if (AMode == mSerialise)
        return AFormatter->WriteString(TEncoding::Default()->GetString(octets + 1, octets[0]));
    String texte;
    const int32_t resultat = AFormatter->ReadString(texte);
    if (texte.size() > kLongueurMaxChaineCourte) texte.resize(kLongueurMaxChaineCourte);
    // The ANSI code page has one byte per character ("?" for those it lacks).
    TBytes ansi = TEncoding::Default()->GetBytes(texte);
    const size_t n = std::min(ansi.size(), kLongueurMaxChaineCourte);
    octets[0] = uint8_t(n);
    std::copy_n(ansi.begin(), n, octets + 1); // memcpy may not take the null data of an empty text
    return resultat;
}

int32_t TBaseSerialiseur::SerialiserTClass(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return Serialiser<TClass>(AMode, AContenu, AFormatter, &F::WriteClass, &F::ReadClass);
}

int32_t TBaseSerialiseur::SerialiserGUID(TypeModeSerialisation AMode, void* AContenu, F* AFormatter) {
    return SerialiserRef<TGUID>(AMode, AContenu, AFormatter, &F::WriteGUID, &F::ReadGUID);
}

TSerialiseur_ TSerializerDecl::GetSerialiseur(TClasseSerializerDecl) {
    throw EAbstractError(rtl_messages::SAbstractError);
}
