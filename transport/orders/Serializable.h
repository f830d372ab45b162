#pragma once
// Serialisable objects whose state is a fixed list of numbered published properties (all the
// network orders). The values live in typed parameters (CustomParametre.h), one per property,
// made from the class's registry entry; writing, reading and tracing the object are loops over
// that list, in property-number order.
//
// A class lists its own properties in one line each: number, name, type. Numbers run on from the
// parent's without a gap (a skipped number fails at the class's first use with "Les
// méta-informations de nom "" sont incomplètes ou manquantes."). Each property gets the accessors
// Get<Name> and Set<Name>; the types with accessors are bool, uint32_t, String and interfaces:
//
//     class TOrdreExemple : public TRequeteReseau {
//         TLX_CLASS(TOrdreExemple, TRequeteReseau)
//         TLX_PROPRIETES_PUBLIEES((1, Numero, uint32_t),
//                                 (2, Libelle, String),
//                                 (3, Rapport, IResultat))
//     public: ...
//     };
//     o->SetNumero(5);  ComPtr<IResultat> r = o->GetRapport();
//
// The class's registry entry is completed on first use with the parameter factories of its
// properties (TInstanciateurParametres), under the registry's lock; the object's parameters
// are made the first time they are needed, since a C++ constructor cannot reach the class of
// the object it builds.
//
// Complete form (TFSComplet): each parameter in number order, in its complete form.

#include "foundation/serialisation/ObjetSerialisable.h"
#include "transport/orders/ProprietesPubliees.h"

#include <memory>
#include <type_traits>
#include <vector>

class TCustomParametre;
class TCustomTracable;
class TSerializable;
struct TDescripteurSerializable;
using TClasseSerializable = const TDescripteurSerializable*;

// Adds to the class reference of serialisable objects the class's own published properties.
struct TDescripteurSerializable : TDescripteurObjetSerialisable {
    TDeclarationsProprietes (*FProprietesPubliees)();

    TDeclarationsProprietes ProprietesPubliees() const { return FProprietesPubliees(); }

    template <class T>
    static constexpr TDescripteurSerializable Of(const char16_t* name, const TClassInfo* parent) {
        return {TDescripteurObjetSerialisable::Of<T>(name, parent), &T::ProprietesPubliees};
    }
};

class TSerializable : public TObjetSerialisable, public virtual ITracable {
public:
    using TDescripteur = TDescripteurSerializable;
    TLX_CLASS(TSerializable, TObjetSerialisable)
    TLX_INTERFACES(ITracable)
public:
    explicit TSerializable(bool AvecComptageReferences);
    ~TSerializable() override;

    // Each parameter in number order, through AFormat (the complete form of a typed parameter).
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The class's entry, completed on first use with the parameter factories of its published
    // properties. A property whose type has no parameter class raises Exception.
    static ComPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasseObjetSerialisable Self);
    // Declares the parameter classes that properties can have, so that their types are found by
    // name.
    static void DeclarerTypesParametres();
    // Appends to AInstanciateurs one parameter factory per published property of Self.
    static void DeclarerProprietesPubliees(TClasseObjetSerialisable Self, IInstanciateurParametres* AInstanciateurs);
    // The class's own published properties: none here.
    static TDeclarationsProprietes ProprietesPubliees() { return {}; }

    int32_t NombreParametres();
    // The parameter of property ANumero; ERangeError outside the list.
    ICustomParametre* Parametre(int32_t ANumero);

    // Accessors of the published properties, by number; EInvalidCast when the property is of
    // another type.
    bool GetBooleen(int32_t ANumero);
    void SetBooleen(int32_t ANumero, bool AValeur);
    uint32_t GetCardinal(int32_t ANumero);
    void SetCardinal(int32_t ANumero, uint32_t AValeur);
    String GetChaine(int32_t ANumero);
    void SetChaine(int32_t ANumero, const String& AValeur);
    ComPtr<IInterface> GetInterface(int32_t ANumero);
    void SetInterface(int32_t ANumero, IInterface* AValeur);

    // ITracable; the switch is the tracing companion's, made on first use (on at first).
    bool GetTracageActif() override;
    void SetTracageActif(bool ATracageActif) override;
    // Empty here.
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    // The parameters' traces, while tracing is on.
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    // The paragraph "classe" headed by the class name holding, one level deeper, the attributes
    // and the elements; to the default tracer when ATraceur is null.
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    // Tracer(False) to the default tracer while tracing is on, else empty.
    String DescriptionTrace() override;

protected:
    // The parameter of property ANumero, which must be of AClasse.
    TCustomParametre* ParametreDeClasse(int32_t ANumero, TClass AClasse);
    const std::vector<ComPtr<ICustomParametre>>& Parametres();

private:
    TCustomTracable& Tracable();

    std::vector<ComPtr<ICustomParametre>> FParametres;
    bool FParametresInstancies = false;
    std::unique_ptr<TCustomTracable> FTracable;
};

// How a property of type T is declared and reached: its kind, its type's name, its class, and
// the accessors of TSerializable it goes through.
template <class T>
struct TProprieteDe;

template <class T, TTypeKind AGenre>
struct TProprieteValeur_ {
    using TValeur = T;
    static constexpr TTypeKind Genre = AGenre;
    static constexpr const char16_t* NomDuType(const char16_t*) { return TypeInfo<T>()->Name; }
    static constexpr TClass Classe() { return nullptr; }
};

template <>
struct TProprieteDe<bool> : TProprieteValeur_<bool, tkEnumeration> {
    static bool Lire(TSerializable* AObjet, int32_t ANumero) { return AObjet->GetBooleen(ANumero); }
    static void Ecrire(TSerializable* AObjet, int32_t ANumero, bool AValeur) { AObjet->SetBooleen(ANumero, AValeur); }
};

template <>
struct TProprieteDe<uint32_t> : TProprieteValeur_<uint32_t, tkInteger> {
    static uint32_t Lire(TSerializable* AObjet, int32_t ANumero) { return AObjet->GetCardinal(ANumero); }
    static void Ecrire(TSerializable* AObjet, int32_t ANumero, uint32_t AValeur) {
        AObjet->SetCardinal(ANumero, AValeur);
    }
};

template <>
struct TProprieteDe<String> : TProprieteValeur_<String, tkUString> {
    static String Lire(TSerializable* AObjet, int32_t ANumero) { return AObjet->GetChaine(ANumero); }
    static void Ecrire(TSerializable* AObjet, int32_t ANumero, const String& AValeur) {
        AObjet->SetChaine(ANumero, AValeur);
    }
};

// An interface type: its name is the one written in the declaration.
template <class I>
    requires std::is_base_of_v<IInterface, I>
struct TProprieteDe<I> {
    using TValeur = ComPtr<I>;
    static constexpr TTypeKind Genre = tkInterface;
    static constexpr const char16_t* NomDuType(const char16_t* ANomDeclare) { return ANomDeclare; }
    static constexpr TClass Classe() { return nullptr; }
    static ComPtr<I> Lire(TSerializable* AObjet, int32_t ANumero) { return Supports<I>(AObjet->GetInterface(ANumero)); }
    static void Ecrire(TSerializable* AObjet, int32_t ANumero, const ComPtr<I>& AValeur) {
        AObjet->SetInterface(ANumero, AValeur.get());
    }
};

#define TLX_PROPRIETES_PUBLIEES(...)                                                                          \
public:                                                                                                       \
    static TDeclarationsProprietes ProprietesPubliees() {                                                     \
        static constexpr TDeclarationPropriete kProprietes[] = {                                              \
            TLX_POUR_CHAQUE(TLX_PROPRIETE_DECLARATION_, _, __VA_ARGS__)};                                     \
        static_assert(NumerosCroissants(kProprietes), "published properties are listed by rising number");    \
        return kProprietes;                                                                                   \
    }                                                                                                         \
    TLX_POUR_CHAQUE(TLX_PROPRIETE_ACCESSEURS_, _, __VA_ARGS__)                                                \
                                                                                                              \
private:

#define TLX_PROPRIETE_DECLARATION_(_, P) TLX_PROPRIETE_DECLARATION_AIDE_ P,
#define TLX_PROPRIETE_DECLARATION_AIDE_(N, Nom, Type)                                                         \
    TDeclarationPropriete{N, u"" #Nom, TProprieteDe<Type>::NomDuType(u"" #Type), TProprieteDe<Type>::Genre,  \
                          TProprieteDe<Type>::Classe()}
#define TLX_PROPRIETE_ACCESSEURS_(_, P) TLX_PROPRIETE_ACCESSEURS_AIDE_ P
#define TLX_PROPRIETE_ACCESSEURS_AIDE_(N, Nom, Type)                                                          \
    TProprieteDe<Type>::TValeur Get##Nom() { return TProprieteDe<Type>::Lire(this, N); }                     \
    void Set##Nom(const TProprieteDe<Type>::TValeur& AValeur) { TProprieteDe<Type>::Ecrire(this, N, AValeur); }

template <size_t N>
constexpr bool NumerosCroissants(const TDeclarationPropriete (&AProprietes)[N]) {
    for (size_t i = 1; i < N; ++i)
        if (AProprietes[i].Numero <= AProprietes[i - 1].Numero) return false;
    return true;
}
