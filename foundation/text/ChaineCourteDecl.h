#pragma once
// The companions of the short strings (ChaineCourte.h) that the registries of
// serialisation/SingletonInfosGlobales.h find from each member's type information: its
// comparer, its serialiser and its text form.
//
// - Comparer: the two texts compared ignoring case in the user's locale. Each member's
//   comparer (TComparerChaineCourteN, a TComparerChaineCourte) reads at most N characters,
//   so a record whose length word is wrong never makes it read past the record.
// - Serialiser (TSerialisateurChaineCourteN): the text as one formatter string (a 32-bit byte
//   count, then the bytes in the formatter's encoding), not the record's 2 + 2N bytes. Writing
//   raises when the length word exceeds N; a text read longer than N fails the read
//   (EReadError with the capacity message): no writer of the family makes one. The ANSI
//   members cut a longer text read to N bytes.
// - Text form (TStringReprChaineCourteN): the text, bounded by N; reading a text cuts it to
//   N characters and always succeeds.
// The ANSI members have the same three, over the text converted from the ANSI code page.

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/BaseSerialiseur.h"
#include "foundation/serialisation/StringReprDecl.h"
#include "foundation/text/ChaineCourte.h"

// The shared routines, bound to a capacity.
int32_t ComparerChaineCourte(const void* A, const void* B, size_t ACapacite);
int32_t ComparerChaineCourteAnsi(const void* A, const void* B, size_t ACapacite);
int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter,
                               size_t ACapacite);
int32_t SerialiserChaineCourteAnsi(TypeModeSerialisation AMode, void* AContenu,
                                   IFormatterTypesSimples* AFormatter, size_t ACapacite);

template <size_t N>
int32_t ComparerChaineCourteBornee(const void* A, const void* B) {
    return ComparerChaineCourte(A, B, N);
}
template <size_t N>
int32_t ComparerChaineCourteAnsiBornee(const void* A, const void* B) {
    return ComparerChaineCourteAnsi(A, B, N);
}
template <size_t N>
int32_t SerialiserChaineCourteBornee(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    return SerialiserChaineCourte(AMode, AContenu, AFormatter, N);
}
template <size_t N>
int32_t SerialiserChaineCourteAnsiBornee(TypeModeSerialisation AMode, void* AContenu,
                                    IFormatterTypesSimples* AFormatter) {
    return SerialiserChaineCourteAnsi(AMode, AContenu, AFormatter, N);
}

// The family's comparers; each member declares its own, bound to its capacity.
class TComparerChaineCourte : public TComparerDecl {
    TLX_CLASS(TComparerChaineCourte, TComparerDecl)
};
class TComparerChaineCourteAnsi : public TComparerDecl {
    TLX_CLASS(TComparerChaineCourteAnsi, TComparerDecl)
};

class TAuxSerializerChaineCourte : public TSerializerDecl {
    TLX_CLASS(TAuxSerializerChaineCourte, TSerializerDecl)
};

class TAuxStringReprChaineCourte : public TStringReprDecl {
    TLX_CLASS(TAuxStringReprChaineCourte, TStringReprDecl)
public:
    // The text bounded by the capacity; the text read back, cut to it (always True).
    static String TexteRepr(const void* AContenu, size_t ACapacite);
    static bool LireRepr(void* AContenu, const String& ARepr, size_t ACapacite);
};
class TAuxStringReprChaineCourteAnsi : public TStringReprDecl {
    TLX_CLASS(TAuxStringReprChaineCourteAnsi, TStringReprDecl)
public:
    // The text bounded by the capacity; the text read back, cut to it (always True).
    static String TexteRepr(const void* AContenu, size_t ACapacite);
    static bool LireRepr(void* AContenu, const String& ARepr, size_t ACapacite);
};

#define TLX_COMPAGNONS_CHAINE_COURTE_(N, Suffixe, Aux)                                                      \
    class TComparerChaineCourte##N##Suffixe : public TComparerChaineCourte##Suffixe {                          \
        TLX_CLASS(TComparerChaineCourte##N##Suffixe, TComparerChaineCourte##Suffixe)                           \
    public:                                                                                                   \
        static TComparateur_ GetComparateur(TClasseComparerDecl) { return &ComparerChaineCourte##Suffixe##Bornee<N>; } \
    };                                                                                                        \
    class TSerialisateurChaineCourte##N##Suffixe : public TAuxSerializerChaineCourte {                         \
        TLX_CLASS(TSerialisateurChaineCourte##N##Suffixe, TAuxSerializerChaineCourte)                          \
    public:                                                                                                   \
        static TSerialiseur_ GetSerialiseur(TClasseSerializerDecl) {                                          \
            return &SerialiserChaineCourte##Suffixe##Bornee<N>;                                                    \
        }                                                                                                     \
    };                                                                                                        \
    class TStringReprChaineCourte##N##Suffixe : public Aux {                                                   \
        TLX_CLASS(TStringReprChaineCourte##N##Suffixe, Aux)                                                    \
    public:                                                                                                   \
        static String ToStringRepr(TClassStringReprDecl, const void* AContenu) {                         \
            return Aux::TexteRepr(AContenu, N);                                                      \
        }                                                                                                     \
        static bool FromStrinRepr(TClassStringReprDecl, void* AContenu, const String& ARepr) {           \
            return Aux::LireRepr(AContenu, ARepr, N);                                              \
        }                                                                                                     \
    };
#define TLX_COMPAGNONS_CHAINE_COURTE(N) TLX_COMPAGNONS_CHAINE_COURTE_(N, , TAuxStringReprChaineCourte)
#define TLX_COMPAGNONS_CHAINE_COURTE_ANSI(N) TLX_COMPAGNONS_CHAINE_COURTE_(N, Ansi, TAuxStringReprChaineCourteAnsi)

TLX_CHAINES_COURTES(TLX_COMPAGNONS_CHAINE_COURTE)
TLX_CHAINES_COURTES_ANSI(TLX_COMPAGNONS_CHAINE_COURTE_ANSI)
