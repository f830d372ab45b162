#include "host/FormateurTexte.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/text/ChainesUtilitaires.h"

#include <charconv>
#include <cmath>
#include <limits>

TLX_CLASS_IMPL(TCustomFormateurTexte)
TLX_CLASS_IMPL(TFormateurTexte)

namespace {

constexpr const char16_t* SBooleenInvalide = u"'%s' n'est pas une valeur booléenne";
constexpr const char16_t* SNombreCaracteres = u"L'expression \"%s\" n'a pas le nombre de caractères attendu.";
constexpr const char16_t* SDebordementEntier = u"Débordement d'entier";
constexpr const char16_t* SMauvaisFormat = u"Mauvais format";

} // namespace

TCustomFormateurTexte::TCustomFormateurTexte(TEncoding* AEncoding, bool AOwnsStream, TStream* AStream,
                                             bool AStrict, const String& APreambule)
    : TCustomFormatter(AEncoding, AStrict, AStream, AOwnsStream), FPreambule(APreambule) {
    FFormatSettings = TFormatSettings{};
    FFormatSettings.DecimalSeparator = u'.';
    FFormatSettings.ThousandSeparator = u'\0';
}

int32_t TCustomFormateurTexte::EcrireTexte(const String& AText) {
    if (AText.empty()) return 0;
    TBytes octets = FEncoding->GetBytes(FStream->Position() == 0 ? FPreambule + AText : AText);
    int32_t n = int32_t(octets.size());
    if (FStream->Write(octets.data(), n) == n) return n;
    if (FStrict) throw EWriteError(rtl_messages::SWriteError);
    return -1;
}

int32_t TCustomFormateurTexte::LireTexte(String& AText) {
    AText.clear();
    return 0;
}

int32_t TCustomFormateurTexte::EcrireReel(double AValue) {
    // The general format with the process's separator, which is the only one it can hold.
    String s = FloatToStr(AValue);
    for (auto& c : s)
        if (c == FormatSettings().DecimalSeparator) c = FFormatSettings.DecimalSeparator;
    return EcrireTexte(s);
}

int32_t TCustomFormateurTexte::WriteBool(bool AValue) {
    return EcrireTexte(AValue ? u"true" : u"false");
}

int32_t TCustomFormateurTexte::ReadBool(bool& AValue) {
    String s;
    int32_t r = LireTexte(s);
    if (s == u"true")
        AValue = true;
    else if (s == u"false")
        AValue = false;
    else
        throw EConvertError(Format(SBooleenInvalide, s));
    return r;
}

int32_t TCustomFormateurTexte::WriteChar(char16_t AValue) {
    return EcrireTexte(String(1, AValue));
}

int32_t TCustomFormateurTexte::ReadChar(char16_t& AValue) {
    String s;
    int32_t r = LireTexte(s);
    if (s.size() != 1) throw EConvertError(Format(SNombreCaracteres, s));
    AValue = s[0];
    return r;
}

int32_t TCustomFormateurTexte::LireEntier(int64_t& AValue) {
    String s;
    int32_t r = LireTexte(s);
    if (!TryStrToInt64(s, AValue)) throw EConvertError(Format(rtl_messages::SInvalidInteger, s));
    return r;
}

// The value is stored, cut to the type, before its range is checked.
template <class T>
int32_t TCustomFormateurTexte::LireBorne(T& AValue) {
    int64_t v;
    int32_t r = LireEntier(v);
    AValue = static_cast<T>(v);
    if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max()))
        throw EConvertError(SDebordementEntier);
    return r;
}

int32_t TCustomFormateurTexte::ReadShortInt(int8_t& AValue) {
    return LireBorne(AValue);
}
int32_t TCustomFormateurTexte::ReadSmallInt(int16_t& AValue) {
    return LireBorne(AValue);
}
int32_t TCustomFormateurTexte::ReadLongInt(int32_t& AValue) {
    return LireBorne(AValue);
}
int32_t TCustomFormateurTexte::ReadInt64(int64_t& AValue) {
    return LireEntier(AValue);
}
int32_t TCustomFormateurTexte::ReadByte(uint8_t& AValue) {
    return LireBorne(AValue);
}
int32_t TCustomFormateurTexte::ReadWord(uint16_t& AValue) {
    return LireBorne(AValue);
}
int32_t TCustomFormateurTexte::ReadLongWord(uint32_t& AValue) {
    return LireBorne(AValue);
}

int32_t TCustomFormateurTexte::LireReel(long double& AValue) {
    String s;
    int32_t r = LireTexte(s);
    std::string t = ToUtf8(Trim(s));
    long double v = 0;
    auto [fin, err] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || err != std::errc() || fin != t.data() + t.size())
        throw EConvertError(Format(u"'%s' n'est pas une valeur en virgule flottante correcte", s));
    AValue = v;
    return r;
}

int32_t TCustomFormateurTexte::ReadSingle(float& AValue) {
    long double v = 0;
    int32_t r = LireReel(v);
    if (r > 0) AValue = float(v);
    return r;
}

int32_t TCustomFormateurTexte::ReadDouble(double& AValue) {
    long double v = 0;
    int32_t r = LireReel(v);
    if (r > 0) AValue = double(v);
    return r;
}

int32_t TCustomFormateurTexte::ReadExtended(long double& AValue) {
    long double v = 0;
    int32_t r = LireReel(v);
    if (r > 0) AValue = v;
    return r;
}

int32_t TCustomFormateurTexte::WriteDateTime(TDateTime AValue) {
    return EcrireTexte(FormatDateTime(u"yyyy'-'mm'-'dd'T'hh':'nn':'ss", AValue));
}

int32_t TCustomFormateurTexte::ReadDateTime(TDateTime& AValue) {
    String s;
    int32_t r = LireTexte(s);
    int groupes[6];
    const int chiffres[6] = {4, 2, 2, 2, 2, 2};
    size_t i = 0;
    for (int g = 0; g < 6; ++g) {
        while (i < s.size() && !EstChiffre(s[i])) ++i;
        if (i + size_t(chiffres[g]) > s.size()) throw Exception(SMauvaisFormat);
        groupes[g] = 0;
        for (int k = 0; k < chiffres[g]; ++k, ++i) {
            if (!EstChiffre(s[i])) throw Exception(SMauvaisFormat);
            groupes[g] = groupes[g] * 10 + (s[i] - u'0');
        }
    }
    AValue = EncodeDateTime(groupes[0], groupes[1], groupes[2], groupes[3], groupes[4], groupes[5], 0);
    return r;
}

int32_t TCustomFormateurTexte::ReadGUID(TGUID& AValue) {
    String s;
    int32_t r = LireTexte(s);
    AValue = StringToGUID(s);
    return r;
}

int32_t TCustomFormateurTexte::Write(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (ATypeInfo->Kind != tkEnumeration) return TCustomFormatter::Write(AValeur, ATypeInfo);
    int64_t valeur = 0;
    switch (ATypeInfo->Size) {
    case 1:
        valeur = *static_cast<const uint8_t*>(AValeur);
        break;
    case 2:
        valeur = *static_cast<const uint16_t*>(AValeur);
        break;
    default:
        valeur = *static_cast<const uint32_t*>(AValeur);
        break;
    }
    String nom = GetEnumName(ATypeInfo, valeur);
    if (nom.empty()) throw ERangeError(rtl_messages::SWriteError);
    return EcrireTexte(nom);
}

int32_t TCustomFormateurTexte::Read(void* AValeur, const TTypeInfo* ATypeInfo) {
    if (ATypeInfo->Kind != tkEnumeration) return TCustomFormatter::Read(AValeur, ATypeInfo);
    String s;
    int32_t r = LireTexte(s);
    int64_t valeur = GetEnumValue(ATypeInfo, s);
    if (valeur < 0) throw ERangeError(rtl_messages::SReadError);
    switch (ATypeInfo->Size) {
    case 1:
        *static_cast<uint8_t*>(AValeur) = uint8_t(valeur);
        break;
    case 2:
        *static_cast<uint16_t*>(AValeur) = uint16_t(valeur);
        break;
    default:
        *static_cast<uint32_t*>(AValeur) = uint32_t(valeur);
        break;
    }
    return r;
}

TFormateurTexte::TFormateurTexte(TEncoding* AEncoding, bool AOwnsStream, TStream* AStream, bool AStrict,
                                 const String& APreambule, const String& AUniteIndentation)
    : TCustomFormateurTexte(AEncoding, AOwnsStream, AStream, AStrict, APreambule),
      FUniteIndentation(AUniteIndentation) {}

int32_t TFormateurTexte::EcrireTexte(const String& AText) {
    return TCustomFormateurTexte::EcrireTexte(FIndentation + AText + u"\r\n");
}

int32_t TFormateurTexte::BeginWriteSection(const String& AName) {
    int32_t r = EcrireTexte(AName);
    FIndentation += FUniteIndentation;
    return r;
}

int32_t TFormateurTexte::BeginReadSection(const String&) {
    FIndentation += FUniteIndentation;
    return 0;
}

int32_t TFormateurTexte::EndWriteSection() {
    FIndentation.resize(FIndentation.size() - std::min(FIndentation.size(), FUniteIndentation.size()));
    return 0;
}

int32_t TFormateurTexte::EndReadSection() {
    return EndWriteSection();
}
