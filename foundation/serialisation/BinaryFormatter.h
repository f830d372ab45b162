#pragma once
// The binary encoding of every base file, journal, message and stored setting: each value
// is its fixed-size little-endian memory image, with no header, type tag, alignment or
// padding; values follow each other in the order of the calls.
//
//   Bool, ShortInt, Byte               1 byte (a Boolean: 0 or 1)
//   Char, SmallInt, Word               2 bytes
//   LongInt, Integer, LongWord,        4 bytes
//     Cardinal, Single
//   Int64, Double, Real, DateTime      8 bytes
//   Extended                           10 bytes, the x87 80-bit format
//   GUID                               16 bytes: D1, D2, D3 little-endian, then D4
//   String                             int32 N, then the N bytes of the text in the
//                                      formatter's encoding (no BOM, no terminator);
//                                      N <= 0 reads as the empty string
//   Stream                             int32 S, then the S bytes of the stream
//   class, object, interface           the class identity: the String of the registry
//                                      name, or "NIL"
//   enumeration (typed)                its ordinal, 4 bytes
//   set (typed)                        its memory image, (Max div 8) - (Min div 8) + 1 bytes
//   dynamic array (typed)              Integer count, then each element
//
// Counts read from the stream are checked against what remains in it before anything is
// allocated for them. A formatter that reads what a peer sent may also bound its strings
// (SetTailleMaxTexte): a longer one raises ETexteTropLong before anything is allocated for it.
// Comp and Currency values are written as nothing, so an array of them is its count alone: its
// memory is bounded instead (MemoireMaximaleElementsSansOctets).
//
// Over a memory stream, fixed-size values, string counts and ASCII strings are copied
// straight to and from the stream's buffer (FluxDirect): one bounds check per value, no call
// to WriteBuffer, ReadBuffer or the stream. Whatever does not fit (the stream must grow, too
// few bytes remain) takes the ordinary path, which behaves as before.

#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/CustomFormatter.h"

#include <cstring>
#include <span>


struct IBinaryFormatter : virtual IFormatter {
    static constexpr TGUID IID = TGUID::Parse("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
    // WriteBuffer and ReadBuffer are inherited from IFormatterTypesSimples.
    virtual int32_t WriteStream(TStream* AStream) = 0;
    virtual int32_t ReadStream(TStream* AStream) = 0;
};

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter {
    TLX_CLASS(TBinaryFormatter, TCustomFormatter)
    TLX_INTERFACES(IFormatterTypesSimples, IBinaryFormatter)
public:
    using IFormatterTypesSimples::Read;
    using IFormatterTypesSimples::Write;
    using TCustomFormatter::TCustomFormatter;

    int32_t WriteBool(bool AValue) override;
    int32_t ReadBool(bool& AValue) override;
    int32_t WriteChar(char16_t AValue) override { return EcrireFixe(&AValue, 2); }
    int32_t ReadChar(char16_t& AValue) override { return LireFixe(&AValue, 2); }
    int32_t WriteShortInt(int8_t AValue) override { return EcrireFixe(&AValue, 1); }
    int32_t ReadShortInt(int8_t& AValue) override { return LireFixe(&AValue, 1); }
    int32_t WriteSmallInt(int16_t AValue) override { return EcrireFixe(&AValue, 2); }
    int32_t ReadSmallInt(int16_t& AValue) override { return LireFixe(&AValue, 2); }
    int32_t WriteLongInt(int32_t AValue) final { return EcrireFixe(&AValue, 4); }
    int32_t ReadLongInt(int32_t& AValue) final { return LireFixe(&AValue, 4); }
    int32_t WriteInt64(int64_t AValue) override { return EcrireFixe(&AValue, 8); }
    int32_t ReadInt64(int64_t& AValue) override { return LireFixe(&AValue, 8); }
    int32_t WriteByte(uint8_t AValue) override { return EcrireFixe(&AValue, 1); }
    int32_t ReadByte(uint8_t& AValue) override { return LireFixe(&AValue, 1); }
    int32_t WriteWord(uint16_t AValue) override { return EcrireFixe(&AValue, 2); }
    int32_t ReadWord(uint16_t& AValue) override { return LireFixe(&AValue, 2); }
    int32_t WriteLongWord(uint32_t AValue) final { return EcrireFixe(&AValue, 4); }
    int32_t ReadLongWord(uint32_t& AValue) final { return LireFixe(&AValue, 4); }
    int32_t WriteSingle(float AValue) override { return EcrireFixe(&AValue, 4); }
    int32_t ReadSingle(float& AValue) override { return LireFixe(&AValue, 4); }
    int32_t WriteDouble(double AValue) final { return EcrireFixe(&AValue, 8); }
    int32_t ReadDouble(double& AValue) final { return LireFixe(&AValue, 8); }
    // The operations that equal another, without the second call.
    int32_t WriteInteger(int32_t AValue) final { return EcrireFixe(&AValue, 4); }
    int32_t ReadInteger(int32_t& AValue) final { return LireSiReussi(AValue); }
    int32_t WriteCardinal(uint32_t AValue) final { return EcrireFixe(&AValue, 4); }
    int32_t ReadCardinal(uint32_t& AValue) final { return LireSiReussi(AValue); }
    int32_t WriteReal(double AValue) final { return EcrireFixe(&AValue, 8); }
    int32_t ReadReal(double& AValue) final { return LireSiReussi(AValue); }
    int32_t WriteExtended(long double AValue) override;
    int32_t ReadExtended(long double& AValue) override;
    int32_t WriteDateTime(TDateTime AValue) override { return WriteDouble(AValue); }
    int32_t ReadDateTime(TDateTime& AValue) override { return ReadDouble(AValue.Valeur); }
    int32_t WriteString(const String& AValue) override;
    int32_t ReadString(String& AValue) override;
    int32_t WriteGUID(const TGUID& AValue) override { return EcrireFixe(&AValue, 16); }
    int32_t ReadGUID(TGUID& AValue) override { return LireFixe(&AValue, 16); }
    // Adds enumerations, sets and dynamic arrays to the kinds of TCustomFormatter.
    int32_t Write(const void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t Read(void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t WriteBuffer(const void* ABuffer, int32_t ACount) override { return WriteRaw(ABuffer, ACount); }
    int32_t ReadBuffer(void* ABuffer, int32_t ACount) override { return ReadRaw(ABuffer, ACount); }
    // Sections mean nothing here: 0, and nothing is written.
    int32_t BeginWriteSection(const String&) override { return 0; }
    int32_t BeginReadSection(const String&) override { return 0; }
    int32_t EndWriteSection() override { return 0; }
    int32_t EndReadSection() override { return 0; }

    // The bytes as they are, to or from GetStream(): ACount, or on a short transfer
    // EWriteError / EReadError when strict, else -1.
    virtual int32_t WriteRaw(const void* ABuffer, int32_t ACount);
    virtual int32_t ReadRaw(void* ABuffer, int32_t ACount);
    // int32 size and the whole content of AStream from its first byte.
    int32_t WriteStream(TStream* AStream) override;
    // Appends the bytes read to AStream at its position; a count <= 0 leaves it untouched.
    int32_t ReadStream(TStream* AStream) override;
    // Many values in a row, as that many ReadInteger calls would read them: from a direct
    // stream that holds them all, one copy; otherwise value by value, stopping at the first
    // that fails (its result is answered; the values before it stay read). The bytes read.
    int64_t ReadIntegers(std::span<int32_t> AValeurs);

    // The memory that arrays of elements written as nothing (Comp, Currency) may take, over
    // all the reads of one formatter.
    static constexpr int64_t MemoireMaximaleElementsSansOctets = int64_t(16) << 20;

    // For a reader or writer of many values that checks its own bounds: the memory streams
    // that values are copied from and to in place (nil when they take the ordinary path), and
    // whether the encoding writes the characters below 128 as one byte of the same value.
    TCustomMemoryStream* FluxLectureEnPlace() {
        if (!FDirectEvalue) EvaluerDirect();
        return FLectureDirecte;
    }
    TMemoryStream* FluxEcritureEnPlace() {
        if (!FDirectEvalue) EvaluerDirect();
        return FEcritureDirecte;
    }
    bool TexteAsciiEnPlace() const { return EncodingCompatibleAscii(); }

    // The most bytes a string read may have (0: only what remains in the stream bounds it);
    // a longer one raises ETexteTropLong, its parameter left for the caller to name.
    void SetTailleMaxTexte(int32_t ATaille) { FTailleMaxTexte = ATaille; }
    int32_t TailleMaxTexte() const { return FTailleMaxTexte; }
    // The bytes of the strings read so far (their encoded form), whoever read them: the
    // formatter, or a reader of values in place that tells it (CompterTexteLu).
    uint64_t OctetsTextesLus() const { return FOctetsTextesLus; }
    void CompterTexteLu(uint64_t AOctets) { FOctetsTextesLus += AOctets; }

protected:
    // The memory stream whose buffer values are copied to and from directly: the stream when
    // its class is exactly TMemoryStream, or TPointerStream for reading (their Read and Write
    // are known), else nil. Asked once, at the first value. A formatter that frames values
    // (a WriteBuffer, ReadBuffer, WriteRaw, ReadRaw or GetStream of its own) answers nil.
    virtual TCustomMemoryStream* FluxDirect();

    // A fixed-size value through the buffer when it fits, else through WriteBuffer/ReadBuffer.
    int32_t EcrireFixe(const void* AValeur, int32_t ACount) {
        if (FEcritureDirecte && FEcritureDirecte->EcrireEnPlace(AValeur, size_t(ACount))) return ACount;
        return EcrireFixeHorsTampon(AValeur, ACount);
    }
    int32_t LireFixe(void* AValeur, int32_t ACount) {
        if (FLectureDirecte && FLectureDirecte->LireEnPlace(AValeur, size_t(ACount))) return ACount;
        return LireFixeHorsTampon(AValeur, ACount);
    }
    // The direct path copies into a local and stores it typed: a store through the
    // untyped copy could alias the stream's position, which the compiler would then reload.
    template <class T>
    int32_t LireSiReussi(T& AValeur) {
        if (FLectureDirecte)
            if (const uint8_t* p = FLectureDirecte->LireEnPlace(sizeof(T))) {
                T lu;
                std::memcpy(&lu, p, sizeof lu);
                AValeur = lu;
                return int32_t(sizeof lu);
            }
        T valeur{};
        const int32_t r = LireFixeHorsTampon(&valeur, int32_t(sizeof valeur));
        if (r >= 0) AValeur = valeur;
        return r;
    }
    // Room for ACount bytes in the direct stream, its position moved past them; nil when the
    // value must take the ordinary path.
    uint8_t* PlaceEcriture(size_t ACount) {
        if (!FDirectEvalue) EvaluerDirect();
        return FEcritureDirecte ? FEcritureDirecte->EcrireEnPlace(ACount) : nullptr;
    }
    const uint8_t* PlaceLecture(size_t ACount) {
        if (!FDirectEvalue) EvaluerDirect();
        return FLectureDirecte ? FLectureDirecte->LireEnPlace(ACount) : nullptr;
    }

    // Raises EReadError when fewer than ACount bytes remain to be read.
    void VerifierReste(int64_t ACount);
    // The fewest bytes an element of this type takes in the stream: 0 for the reals that are
    // written as nothing (Comp, Currency), at least 1 for every other kind.
    int64_t TailleMinimale(const TTypeInfo* ATypeInfo);
    // Nothing in the stream bounds the count of elements that take no bytes in it: the memory
    // they take is bounded instead, over the formatter's life (EReadError beyond).
    void ReserverElementsSansOctets(int64_t ACount, const TTypeInfo* ATypeInfo);
    int64_t FMemoireElementsSansOctets = 0; // what ReserverElementsSansOctets granted so far

private:
    void EvaluerDirect();
    // The first value (which looks for the direct stream), then any that does not fit.
    int32_t EcrireFixeHorsTampon(const void* AValeur, int32_t ACount);
    int32_t LireFixeHorsTampon(void* AValeur, int32_t ACount);
    int32_t EcrireOctets(const uint8_t* AOctets, size_t ACount);
    int32_t EcrireEnumeration(const void* AValeur, const TTypeInfo* ATypeInfo);
    int32_t LireEnumeration(void* AValeur, const TTypeInfo* ATypeInfo);
    int32_t EcrireEnsemble(const void* AValeur, const TTypeInfo* ATypeInfo);
    int32_t LireEnsemble(void* AValeur, const TTypeInfo* ATypeInfo);
    int32_t EcrireTableau(const void* AValeur, const TTypeInfo* ATypeInfo);
    int32_t LireTableau(void* AValeur, const TTypeInfo* ATypeInfo);

    TBytes FOctets; // the bytes of the string in transit, kept between calls
    int32_t FTailleMaxTexte = 0;
    uint64_t FOctetsTextesLus = 0;
    bool FDirectEvalue = false;
    TMemoryStream* FEcritureDirecte = nullptr;
    TCustomMemoryStream* FLectureDirecte = nullptr;
};
