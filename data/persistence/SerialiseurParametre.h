#pragma once
// The automatic serialiser of a value type, built from its run-time type information: the
// field-by-field writer and reader of the stored records of net tables and of the articles of
// modification commands. A record is written field by field in declaration order, with no
// header, alignment or padding:
//
//   ordinals, characters, enumerations    raw little-endian bytes of their size (1, 2 or 4;
//     and Booleans                         a Boolean is one byte, 0 or 1)
//   Single, Double, TDateTime, Int64      raw 4 or 8 bytes
//   Extended                              10 bytes, the x87 80-bit format
//   sets                                  their memory image
//   static arrays                         each element; raw bytes without element type
//   nested records (TGUID too)            their fields; a TGUID is therefore its 16 bytes
//   short strings (ChaineCourte.h)        their 2 + 2N bytes (ANSI: 1 + N), length first;
//                                          a length read above N is cut to N and reported
//                                          (ErreurLecture), the rest of the value still read
//   strings                               the formatter's string (int32 N, then N bytes)
//   class references                      the formatter's class identity
//   dynamic arrays                        Integer count, then each element
//
//     struct TypeStocke { uint32_t Ident; String Nom; bool Actif; };
//     auto s = CreerSerialiseurParametre<TypeStocke>();
//     auto c = s->CreerConteneur(u"TNetXiEleves");
//     static_cast<TypeStocke*>(c->Valeur())->Nom = u"é";
//     s->ConteneurVersFormateur(c.get(), formateur, true);  // 01 00 00 00 | 02 00 00 00 C3 A9 | 01
//
// Counts read are checked against what remains in the stream before anything is allocated.

#include "foundation/objects/OperationsValeur.h"
#include "foundation/rtl/Object.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <memory>

struct IFormatterTypesSimples;
class TBinaryFormatter;
class TCustomMemoryStream;
class TMemoryStream;

// The formatter a serialiser reads many values from or writes many to, with the memory
// streams that values go to and come from in place (TBinaryFormatter's direct streams, nil
// for any other formatter): looked up once for a whole table rather than at every value.
struct TFluxEnPlace {
    explicit TFluxEnPlace(IFormatterTypesSimples* AFormateur);

    IFormatterTypesSimples* Formateur;
    TCustomMemoryStream* Lecture = nullptr;
    TMemoryStream* Ecriture = nullptr;
    bool Ascii = false; // characters below 128 are one byte of the same value
    int32_t TailleMaxTexte = 0; // the formatter's bound on a string (0: none); a longer one is its to refuse
    TBinaryFormatter* Binaire = nullptr; // told the bytes of the strings read in place
};

// One value of the serialiser's type, the buffer the serialiser writes from and reads into.
class TConteneurParametre : public TObject {
    TLX_CLASS(TConteneurParametre, TObject)
public:
    TConteneurParametre(String ANom, size_t ATaille, const TOperationsValeur& AOperations);
    ~TConteneurParametre() override;
    TConteneurParametre(const TConteneurParametre&) = delete;
    TConteneurParametre& operator=(const TConteneurParametre&) = delete;

    void* Valeur() const { return FValeur; }
    const String& Nom() const { return FNom; }

private:
    String FNom;
    void* FValeur;
    TOperationsValeur FOperations;
};

class TSerialiseurParametre : public TObject {
    TLX_CLASS(TSerialiseurParametre, TObject)
public:
    // A container holding one value of the type, at its zero value.
    virtual std::unique_ptr<TConteneurParametre> CreerConteneur(const String& ANom) = 0;
    virtual void DetruireConteneur(std::unique_ptr<TConteneurParametre>& AConteneur) { AConteneur.reset(); }
    // Gives the value at ABuffer its zero value.
    virtual void ReinitialiserMemoire(void* ABuffer) = 0;
    // The value of the container, written or read field by field. ASurPlace is kept for the
    // callers' sake and changes nothing.
    virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatterTypesSimples* AFormateur,
                                        bool ASurPlace) = 0;
    virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatterTypesSimples* AFormateur,
                                        bool ASurPlace) = 0;
    // The size of a value in memory.
    virtual int32_t GetTaille() = 0;
    // What the last read found wrong without stopping (a short string whose length word
    // exceeds its capacity); empty when nothing.
    virtual String ErreurLecture() const { return String(); }
};

// The serialiser of a record type. A field kind it cannot write (pointers, interfaces,
// variants...) is refused when it is created (Exception).
class TSerialiseurParametreRecord : public TSerialiseurParametre {
    TLX_CLASS(TSerialiseurParametreRecord, TSerialiseurParametre)
public:
    TSerialiseurParametreRecord(const TTypeInfo* ATypeInfo, const TOperationsValeur& AOperations);
    ~TSerialiseurParametreRecord() override;
    // A serialiser of the same type, of its own: for a thread that reads records while the
    // table's own serialiser may go.
    std::unique_ptr<TSerialiseurParametreRecord> Copie() const {
        return std::make_unique<TSerialiseurParametreRecord>(FTypeInfo, FOperations);
    }

    std::unique_ptr<TConteneurParametre> CreerConteneur(const String& ANom) override;
    void ReinitialiserMemoire(void* ABuffer) override { FOperations.Reinitialiser(ABuffer); }
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatterTypesSimples* AFormateur,
                                bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatterTypesSimples* AFormateur,
                                bool ASurPlace) override;
    int32_t GetTaille() override { return int32_t(FTypeInfo->Size); }
    String ErreurLecture() const override { return FErreurLecture; }
    const String& ErreurLectureCourante() const { return FErreurLecture; }

    // The value at AValeur, written or read field by field.
    void Ecrire(const void* AValeur, IFormatterTypesSimples* AFormateur) const;
    void Lire(void* AValeur, IFormatterTypesSimples* AFormateur);
    // The same bytes, through the direct streams when the formatter has them: runs of fixed
    // fields adjacent in memory are one copy, ASCII texts are copied without the encoding.
    // A value that does not fit what remains, or a text of other characters, takes the
    // formatter's path, which behaves as the field-by-field walk does.
    void Ecrire(const void* AValeur, const TFluxEnPlace& AFlux) const;
    void Lire(void* AValeur, const TFluxEnPlace& AFlux);
    // The same read, what it mends told in AErreur rather than kept (ErreurLecture): for
    // threads that read records of the same type at once.
    void Lire(void* AValeur, const TFluxEnPlace& AFlux, String& AErreur) const;
    // Whether a record's bytes can be stepped over without reading it (Sauter): every field
    // of a fixed size in the stream, or a string.
    bool SautPossible() const;
    // Where the record that starts at APosition of the ATaille bytes at AOctets ends, as its
    // read (Lire) leaves the stream; -1 when that read could not take it whole (fewer bytes
    // left, a string longer than ATailleMaxTexte when not 0) or when SautPossible is false.
    int64_t Sauter(const uint8_t* AOctets, int64_t APosition, int64_t ATaille, int32_t ATailleMaxTexte) const;
    const TTypeInfo* GetTypeInfo() const { return FTypeInfo; }
    // Whether a read gives every field its value whatever the record held (plain fields, short
    // strings and texts, each assigned): a record read again needs no fresh value first.
    bool LitChaqueChamp() const;
    // Whether the type holds compact texts, which a read makes in the text pool.
    bool AvecTextesCompacts() const;

private:
    // The fields of the type in stream order, grouped into steps once, when the serialiser is made.
    struct TPlan;

    const TTypeInfo* FTypeInfo;
    TOperationsValeur FOperations;
    String FErreurLecture;
    std::unique_ptr<const TPlan> FPlan;
};

// The automatic serialiser of the record type T.
template <class T>
std::unique_ptr<TSerialiseurParametre> CreerSerialiseurParametre() {
    return std::make_unique<TSerialiseurParametreRecord>(TypeInfo<T>(), TOperationsValeur::De<T>());
}
