#pragma once
// The abstract formatter: objects with their class identity, class references, typed values
// dispatched on their run-time type information, and the stream, encoding, strictness and
// serialisation context that every concrete formatter shares. The byte layout is the
// concrete formatter's (BinaryFormatter.h).
//
// A formatter is owned (not reference-counted) and lives for one file, message or
// operation. Without a stream it makes an empty memory stream of its own.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/Formatter.h"

struct IMetaInfo;

class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter {
public:
    // Virtual constructor Create(AEncoding, AStrict, AStream, AOwnsStream).
    using TDescripteur = TClassInfoAvec<TCustomFormatter, TEncoding*, bool, TStream*, bool>;
    TLX_CLASS(TCustomFormatter, TObjetInterfacable)
    TLX_INTERFACES(IFormatterTypesSimples, IFormatter)
public:
    // AEncoding is not owned; null stands for UTF-8.
    TCustomFormatter(TEncoding* AEncoding, bool AStrict, TStream* AStream, bool AOwnsStream);
    ~TCustomFormatter() override;

    using IFormatterTypesSimples::Read;
    using IFormatterTypesSimples::Write;

    TStream* GetStream() override { return FStream; }
    // The entry's name, or "NIL" for none, as a string.
    virtual int32_t WriteClassIdentity(IMetaInfo* AMetaInfo);
    // Raises Exception when the name read is not registered; answers ReadString's result.
    virtual int32_t ReadClassIdentity(ComPtr<IMetaInfo>& AMetaInfo);
    // Size of the header this formatter puts in front of every fixed-size block.
    virtual int32_t TailleEnteteBloc() { return 0; }

    // The operations that equal another (a formatter may take a shorter way to the same
    // bytes); a read that fails leaves the variable as it was.
    int32_t WriteInteger(int32_t AValue) override { return WriteLongInt(AValue); }
    int32_t ReadInteger(int32_t& AValue) override;
    int32_t WriteCardinal(uint32_t AValue) override { return WriteLongWord(AValue); }
    int32_t ReadCardinal(uint32_t& AValue) override;
    int32_t WriteReal(double AValue) override { return WriteDouble(AValue); }
    int32_t ReadReal(double& AValue) override;

    int32_t WriteClass(TClass AClasse) override;
    int32_t ReadClass(TClass& AClasse) override;
    // Integers, reals, class references, 64-bit integers and strings; other kinds raise.
    int32_t Write(const void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t Read(void* AValeur, const TTypeInfo* ATypeInfo) override;
    // Byte after byte through WriteByte / ReadByte.
    int32_t WriteBuffer(const void* ABuffer, int32_t ACount) override;
    int32_t ReadBuffer(void* ABuffer, int32_t ACount) override;

    TEncoding* GetEncoding() final { return FEncoding; }
    void SetEncoding(TEncoding* AEncoding) final;
    bool GetStrict() final { return FStrict; }
    void SetStrict(bool AStrict) final { FStrict = AStrict; }
    ComPtr<IContexteSerialisation> GetContexte() final { return FContexte; }
    void SetContexte(IContexteSerialisation* AContexte) final { FContexte = AContexte; }

    void WriteInterface(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) override;
    ComPtr<IInterface> ReadInterface(TypeClasseFormatSerialisation AFormat) override;
    void WriteObject(TObject* AObjet, TypeClasseFormatSerialisation AFormat) override;
    TObject* ReadObject(TypeClasseFormatSerialisation AFormat) override;

    bool OwnsStream() const { return FOwnsStream; }

    // Objects read inside objects nest no deeper than this: a stream that nests deeper (a
    // result tree thousands of levels deep) is a read error, raised before the stack runs out.
    static constexpr int32_t ProfondeurMaximaleObjets = 256;

protected:
    // The running total of a composite operation: a failed step (-1) makes it -1, any
    // other step is added to it.
    static void Cumuler(int32_t& ATotal, int32_t AEtape) { ATotal = AEtape == -1 ? -1 : ATotal + AEtape; }
    // Whether the encoding writes the characters below 128 as one byte of the same value.
    bool EncodingCompatibleAscii() const { return FEncodingCompatibleAscii; }

    bool FOwnsStream;
    bool FStrict;
    TStream* FStream;
    TEncoding* FEncoding;
    ComPtr<IContexteSerialisation> FContexte;

private:
    bool FEncodingCompatibleAscii = false;
    int32_t FProfondeurLecture = 0; // objects being read, one inside the other
};

// The contents of an object whose reader already holds it: AFormat's operation on the
// object's IInterface, with no class identity.
void SerialiserContenu(TypeClasseFormatSerialisation AFormat, TObject* AObjet, IFormatter* AFormateur);
void DeserialiserContenu(TypeClasseFormatSerialisation AFormat, TObject* AObjet, IFormatter* AFormateur);

// Lets go of an object that ReadInterface made and that the reader does not keep: a counted
// object goes with its last reference, an owned one (which nothing else can reach) is freed.
void LibererObjetLu(ComPtr<IInterface>& AObjet);
