#pragma once
// The comparer, the serialiser and the text form of a type, found from its run-time type
// information. Three process-wide registries decide a type's handler the first time it is
// asked for and keep the decision for good, whatever is asked later (the size passed then
// included). A handler may be none.
//
// A type's handler is, in this order of precedence:
//   1. the one fixed for the basic types when the registry is created (Cardinal, TDateTime,
//      Boolean, Integer, Double, Word, Char, string, AnsiChar, Int64, TGUID);
//   2. the one its declaration attributes name (below);
//   3. a default by kind and size: integers of 1, 2 and 4 bytes compare as Byte, Word and
//      Integer and those of 4 bytes serialise as Integer; one-byte enumerations and sets
//      compare as bytes; 8-byte reals compare with a tolerance and serialise as Double; short
//      strings compare as text ignoring case; class references compare by address; strings
//      compare as text ignoring case and serialise as strings. Nothing else has a default,
//      and no type has a default text form.
// A default whose value size is not the field's is not given: a 2-byte integer, a Single or
// a short string of less than 255 characters has no default serialiser (the default would
// move more bytes than the field holds), and a 1-byte character none at all.
//
// Declaring a value type's handlers: next to the type, at global scope and after its type
// information (TLX_RECORD, TLX_TYPEINFO), one line lists its declaration attributes, each
// naming a declarer class (BaseComparer.h, BaseSerialiseur.h, StringReprDecl.h):
//
//     TLX_ATTRIBUTS(TypeDomaine, DefaultComparer(&TComparerDomaine::ClassInfo),
//                   DefaultSerializer(&TSerializerDomaine::ClassInfo),
//                   DefaultStringRepr(&TStringReprDomaine::ClassInfo))
//
// The line defines one inline variable per type whose initialisation, before main, records
// the attributes with the type's information, in every program that includes the header. The
// first attribute of each kind counts. Declaring attributes once the registries have decided
// for the type changes nothing, so no field descriptor is built during static initialisation.
//
// Lookups take a lock of their own, so that field descriptors may be built on any thread.

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/BaseSerialiseur.h"
#include "foundation/serialisation/StringReprDecl.h"

#include <cstdint>
#include <initializer_list>

// Declaration attributes: each holds what its declarer class hands over.
struct DefaultComparer {
    explicit DefaultComparer(TClasseComparerDecl ADeclComparateur);
    TComparateur_ Comparateur;
};
struct DefaultSerializer {
    explicit DefaultSerializer(TClasseSerializerDecl ADeclSerializer);
    TSerialiseur_ Serialiseur;
};
struct DefaultStringRepr {
    explicit DefaultStringRepr(TClassStringReprDecl ADeclStringRepr) : StringRepr(ADeclStringRepr) {}
    TClassStringReprDecl StringRepr;
};

// One attribute of a type, whichever its kind.
struct TAttributType {
    enum TGenre : uint8_t { atComparer, atSerializer, atStringRepr };
    TAttributType(const DefaultComparer& A) : Genre(atComparer), Comparateur(A.Comparateur) {}
    TAttributType(const DefaultSerializer& A) : Genre(atSerializer), Serialiseur(A.Serialiseur) {}
    TAttributType(const DefaultStringRepr& A) : Genre(atStringRepr), StringRepr(A.StringRepr) {}

    TGenre Genre;
    TComparateur_ Comparateur = nullptr;
    TSerialiseur_ Serialiseur = nullptr;
    TClassStringReprDecl StringRepr = nullptr;
};

// Records the attributes of a type with its information (what TLX_ATTRIBUTS defines).
struct TDeclarationAttributs {
    TDeclarationAttributs(const TTypeInfo* AType, std::initializer_list<TAttributType> AAttributs);
};

template <class T>
extern const TDeclarationAttributs TAttributsDe;

#define TLX_ATTRIBUTS(Type, ...)                                                                             \
    template <>                                                                                              \
    inline const TDeclarationAttributs TAttributsDe<Type>{TypeInfo<Type>(), {__VA_ARGS__}};

// A class-level registry, never instantiated: a dictionary from type information to handler.
// TRegistre is the registry deriving from it, whose class method InfoParDefaut decides for a
// type not yet in the dictionary.
template <class T, class TRegistre>
class TSingletonInfosGlobales {
public:
    TSingletonInfosGlobales() = delete;

    // The handler of the type; ASize is the size in bytes of the value (a field's size).
    static T GetInfo(const TTypeInfo* AInfos, int32_t ASize);
    // The class finaliser: frees the dictionary.
    static void Finaliser();
};

class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs> {
public:
    static TSerialiseur_ InfoParDefaut(const TTypeInfo* AInfos, int32_t ASize);
};

class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs> {
public:
    static TComparateur_ InfoParDefaut(const TTypeInfo* AInfos, int32_t ASize);
};

class TInfosGlobalesStringRepr
    : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr> {
public:
    static TClassStringReprDecl InfoParDefaut(const TTypeInfo* AInfos, int32_t ASize);
};

extern template class TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs>;
extern template class TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs>;
extern template class TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr>;

TSerialiseur_ TrouverSerialiseur(const TTypeInfo* AInfos, int32_t ASize);
TComparateur_ TrouverComparateur(const TTypeInfo* AInfos, int32_t ASize);
TClassStringReprDecl TrouverStringRepr(const TTypeInfo* AInfos, int32_t ASize);
