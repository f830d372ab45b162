#pragma once
// Value-type methods: what typed parameters and typed arrays need to know of their value
// type, gathered per type in a class of class methods that the templates take as argument:
//
//     Vider(AValeur, ALiberer)                 reset (and free an owned value)
//     EstValeurNulle(AValeur)
//     Comparer(AValeur1, AValeur2, AMode, AParam)   -1, 0 or 1; AMode 1 reverses the order
//     Tracer(AValeur, AComplet, ATraceur)      the paragraph "Donnee" of the value
//     Serialiser(AValeur, AFormateur, AFormat) / Deserialiser(AFormateur, AFormat)
//     DeclarerMetaInfo()                       the value type's registry entry
//
// Two shapes carry them. TMethodes<T> declares the six as virtual class methods, which a
// subclass overrides by declaring static functions of the same names and signatures
// (TMethodesBooleen); its class reference calls the most derived ones. A value type whose
// methods need no such base specialises _METHODES_Classe<T> from TCustomMethodes with the six
// as plain class methods, and may name it (TMethodesInt64 derives from _METHODES_Classe<int64_t>
// and adds nothing):
//
//     template <>
//     class _METHODES_Classe<TypeDomaine> : public TCustomMethodes {
//         TLX_CLASS(_METHODES_Classe<TypeDomaine>, TCustomMethodes)
//     public:
//         static void Vider(TypeDomaine& AValeur, bool ALiberer);
//         ... the five others ...
//         static ComPtr<IMetaInfo> DeclarerMetaInfo();
//     };
//     TLX_CLASS_IMPL(_METHODES_Classe<TypeDomaine>)     // in the .cpp
//
// Templates call them statically (M::Comparer(a, b, 0, nullptr)). None of these class
// methods calls another class method of its class, so they take no Self.

#include "foundation/objects/MetaInfo.h"
#include "foundation/serialisation/Formatter.h"

#include <cstdint>

class TCustomTraceur;

// -2..2; the comparers answer -1, 0 or 1.
using TypeResultatComparaison = int32_t;

// The order of AMode: 1 reverses the natural order, any other mode keeps it.
constexpr TypeResultatComparaison AppliquerModeComparaison(TypeResultatComparaison AResultat, int32_t AMode) {
    return AMode == 1 ? -AResultat : AResultat;
}

// The value's trace: the paragraph "Donnee" headed by ATypeDonnee, holding the attribute
// "Valeur"; to the default tracer when ATraceur is null.
String TracerDonnee(const String& ATypeDonnee, const String& AValeur, TCustomTraceur* ATraceur);

class TCustomMethodes;
struct TDescripteurMethodes;
using TClasseMethodes = const TDescripteurMethodes*;

struct TDescripteurMethodes : TClassInfo {
    ComPtr<IMetaInfo> (*FDeclarerMetaInfo)();

    ComPtr<IMetaInfo> DeclarerMetaInfo() const { return FDeclarerMetaInfo(); }

    template <class M>
    static constexpr TDescripteurMethodes Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfo::Of<M>(name, parent), &M::DeclarerMetaInfo};
    }
};

// Never instantiated.
class TCustomMethodes : public TObject {
public:
    using TDescripteur = TDescripteurMethodes;
    TLX_CLASS(TCustomMethodes, TObject)
public:
    TCustomMethodes() = delete;

    // Abstract: raises EAbstractError.
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};

[[noreturn]] void ErreurMethodeAbstraite();

template <class T>
struct TDescripteurMethodesValeur : TDescripteurMethodes {
    void (*FVider)(T& AValeur, bool ALiberer);
    bool (*FEstValeurNulle)(const T& AValeur);
    TypeResultatComparaison (*FComparer)(const T& AValeur1, const T& AValeur2, int32_t AMode,
                                         TObject* AParam);
    String (*FTracer)(const T& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    void (*FSerialiser)(const T& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    T (*FDeserialiser)(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

    void Vider(T& AValeur, bool ALiberer) const { FVider(AValeur, ALiberer); }
    bool EstValeurNulle(const T& AValeur) const { return FEstValeurNulle(AValeur); }
    TypeResultatComparaison Comparer(const T& A, const T& B, int32_t AMode, TObject* AParam) const {
        return FComparer(A, B, AMode, AParam);
    }
    String Tracer(const T& AValeur, bool AComplet, TCustomTraceur* ATraceur) const {
        return FTracer(AValeur, AComplet, ATraceur);
    }
    void Serialiser(const T& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
        FSerialiser(AValeur, AFormateur, AFormat);
    }
    T Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
        return FDeserialiser(AFormateur, AFormat);
    }

    template <class M>
    static constexpr TDescripteurMethodesValeur Of(const char16_t* name, const TClassInfo* parent) {
        return {TDescripteurMethodes::Of<M>(name, parent),
                &M::Vider,
                &M::EstValeurNulle,
                &M::Comparer,
                &M::Tracer,
                &M::Serialiser,
                &M::Deserialiser};
    }
};

template <class T>
class TMethodes : public TCustomMethodes {
public:
    using TDescripteur = TDescripteurMethodesValeur<T>;
    TLX_CLASS(TMethodes, TCustomMethodes)
public:
    // The zero value.
    static void Vider(T& AValeur, bool) { AValeur = T{}; }
    static bool EstValeurNulle(const T&) { return false; }
    // The four others are abstract: they raise EAbstractError.
    static TypeResultatComparaison Comparer(const T&, const T&, int32_t, TObject*) {
        ErreurMethodeAbstraite();
    }
    static String Tracer(const T&, bool, TCustomTraceur*) { ErreurMethodeAbstraite(); }
    static void Serialiser(const T&, IFormatter*, TypeClasseFormatSerialisation) { ErreurMethodeAbstraite(); }
    static T Deserialiser(IFormatter*, TypeClasseFormatSerialisation) { ErreurMethodeAbstraite(); }
};

template <class T>
constinit const typename TMethodes<T>::TDescripteur TMethodes<T>::ClassInfo =
    TMethodes<T>::TDescripteur::template Of<TMethodes<T>>(u"TMethodes", &TCustomMethodes::ClassInfo);

// The methods of a value type in the plain shape; specialised per type.
template <class T>
class _METHODES_Classe;
