#pragma once
// The text formatter: the formatter's typed values as readable text, one value per line at
// the current indentation of nested sections. It writes only: a descendant that reads
// supplies LireTexte, and then every read applies.
//
//     Ptrue\r\n          (the preamble "P" in front of the first value of an empty stream)
//     12\r\n
//     section\r\n
//       abc\r\n          (one indentation unit per open section)

#include "foundation/rtl/FormatSettings.h"
#include "foundation/serialisation/CustomFormatter.h"

class TCustomFormateurTexte : public TCustomFormatter {
    TLX_CLASS(TCustomFormateurTexte, TCustomFormatter)
public:
    using IFormatterTypesSimples::Read;
    using IFormatterTypesSimples::Write;

    TCustomFormateurTexte(TEncoding* AEncoding, bool AOwnsStream, TStream* AStream, bool AStrict,
                          const String& APreambule);

    // Writes the text in the formatter's encoding at the stream's position (after the preamble
    // when the position is 0); the byte count, 0 for an empty text, -1 when a non-strict
    // formatter could not write it all.
    virtual int32_t EcrireTexte(const String& AText);
    // Answers 0 and an empty text: this class writes only.
    virtual int32_t LireTexte(String& AText);

    int32_t WriteBool(bool AValue) override;
    int32_t ReadBool(bool& AValue) override;
    int32_t WriteChar(char16_t AValue) override;
    int32_t ReadChar(char16_t& AValue) override;
    int32_t WriteShortInt(int8_t AValue) override { return EcrireTexte(IntToStr(AValue)); }
    int32_t ReadShortInt(int8_t& AValue) override;
    int32_t WriteSmallInt(int16_t AValue) override { return EcrireTexte(IntToStr(AValue)); }
    int32_t ReadSmallInt(int16_t& AValue) override;
    int32_t WriteLongInt(int32_t AValue) override { return EcrireTexte(IntToStr(AValue)); }
    int32_t ReadLongInt(int32_t& AValue) override;
    int32_t WriteInt64(int64_t AValue) override { return EcrireTexte(IntToStr(AValue)); }
    int32_t ReadInt64(int64_t& AValue) override;
    int32_t WriteByte(uint8_t AValue) override { return EcrireTexte(UIntToStr(AValue)); }
    int32_t ReadByte(uint8_t& AValue) override;
    int32_t WriteWord(uint16_t AValue) override { return EcrireTexte(UIntToStr(AValue)); }
    int32_t ReadWord(uint16_t& AValue) override;
    int32_t WriteLongWord(uint32_t AValue) override { return EcrireTexte(UIntToStr(AValue)); }
    int32_t ReadLongWord(uint32_t& AValue) override;
    int32_t WriteSingle(float AValue) override { return EcrireReel(AValue); }
    int32_t ReadSingle(float& AValue) override;
    int32_t WriteDouble(double AValue) override { return EcrireReel(AValue); }
    int32_t ReadDouble(double& AValue) override;
    int32_t WriteExtended(long double AValue) override { return EcrireReel(double(AValue)); }
    int32_t ReadExtended(long double& AValue) override;
    int32_t WriteDateTime(TDateTime AValue) override;
    int32_t ReadDateTime(TDateTime& AValue) override;
    int32_t WriteString(const String& AValue) override { return EcrireTexte(AValue); }
    int32_t ReadString(String& AValue) override { return LireTexte(AValue); }
    int32_t WriteGUID(const TGUID& AValue) override { return EcrireTexte(GUIDToString(AValue)); }
    int32_t ReadGUID(TGUID& AValue) override;
    // Adds enumerations, written by the name of their value ("True"/"False" for Booleans).
    int32_t Write(const void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t Read(void* AValeur, const TTypeInfo* ATypeInfo) override;

    const String& Preambule() const { return FPreambule; }

protected:
    // The formatter's own settings: reals are written and read with "." whatever the locale.
    TFormatSettings FFormatSettings;
    String FPreambule;

private:
    int32_t EcrireReel(double AValue);
    int32_t LireEntier(int64_t& AValue);
    template <class T>
    int32_t LireBorne(T& AValue);
    int32_t LireReel(long double& AValue);
};

class TFormateurTexte : public TCustomFormateurTexte {
    TLX_CLASS(TFormateurTexte, TCustomFormateurTexte)
public:
    TFormateurTexte(TEncoding* AEncoding, bool AOwnsStream, TStream* AStream, bool AStrict,
                    const String& APreambule, const String& AUniteIndentation);

    // One line: the indentation, the text and CRLF.
    int32_t EcrireTexte(const String& AText) override;

    // The name as a line, then one more indentation unit.
    int32_t BeginWriteSection(const String& AName) override;
    int32_t BeginReadSection(const String& AName) override;
    int32_t EndWriteSection() override;
    int32_t EndReadSection() override;

    const String& Indentation() const { return FIndentation; }

protected:
    String FUniteIndentation;
    String FIndentation;
};
