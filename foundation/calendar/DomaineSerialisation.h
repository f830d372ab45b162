#pragma once
// The week domain as a value type of the serialisation layer: its binary form, the handlers
// that field descriptors and index comparers find from its type information, and its
// value-type methods for typed parameters and arrays.
//
// Binary form: its 8 bytes as one 64-bit integer, unchanged (weeks and any stray bits
// alike), e.g. [1..5,8] is 3E 01 00 00 00 00 00 00.

#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/Methodes.h"
#include "foundation/serialisation/SingletonInfosGlobales.h"

#include <cstdint>

struct IFormatterTypesSimples;

// Both answer the formatter's result (8, or 12 with the size prefix), or -1 from a formatter
// that is not strict (a strict one raises). A failed read leaves the domain as it was.
int32_t EcrireDomaine(IFormatterTypesSimples& AFormatter, const TypeDomaine& ADomaine);
int32_t LireDomaine(IFormatterTypesSimples& AFormatter, TypeDomaine& ADomaine);

// The serialiser of a domain field: EcrireDomaine with mSerialise, LireDomaine with
// mDeserialise; any other mode does nothing and answers 0.
int32_t SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);

// The declarers of the domain's handlers.
class TComparerDomaine : public TComparerDecl {
    TLX_CLASS(TComparerDomaine, TComparerDecl)
public:
    // ComparerDomaines: by numeric value, the highest differing week deciding.
    static TComparateur_ GetComparateur(TClasseComparerDecl Self);
};

class TSerializerDomaine : public TSerializerDecl {
    TLX_CLASS(TSerializerDomaine, TSerializerDecl)
public:
    static TSerialiseur_ GetSerialiseur(TClasseSerializerDecl Self);
};

// "[1..5,8]". The text has no reader here: it is read back with TypeDomaine::FromString or
// TMethodesDomaine::CreerDepuisStrDomaine.
class TStringReprDomaine : public TStringReprDecl {
    TLX_CLASS(TStringReprDomaine, TStringReprDecl)
public:
    static String ToStringRepr(TClassStringReprDecl Self, const void* AContenu);
};

TLX_ATTRIBUTS(TypeDomaine, DefaultComparer(&TComparerDomaine::ClassInfo),
              DefaultSerializer(&TSerializerDomaine::ClassInfo),
              DefaultStringRepr(&TStringReprDomaine::ClassInfo))

// The value-type methods of domains, registered as "TypeDomaine".
template <>
class _METHODES_Classe<TypeDomaine> : public TCustomMethodes {
    TLX_CLASS(_METHODES_Classe<TypeDomaine>, TCustomMethodes)
public:
    // The empty domain.
    static void Vider(TypeDomaine& AValeur, bool ALiberer);
    // No week of 1..52: stray bits alone make a null domain.
    static bool EstValeurNulle(const TypeDomaine& AValeur);
    // The unmasked 64-bit values as signed integers, in reverse: the domain with the higher
    // value comes first (mode 0).
    static TypeResultatComparaison Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2,
                                            int32_t AMode, TObject* AParam);
    // "Valeur" = the text form.
    static String Tracer(const TypeDomaine& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    static TypeDomaine Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};
