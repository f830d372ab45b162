#pragma once
// Typed parameters: a named value of one type (a Boolean, a date, a week domain...) that is
// written, read, traced and re-created by class. Parameters travel in the orders that change a
// base's settings and are gathered by name in a parameter dictionary (DictionnaireParametres.h).
// One template (ParamClasse.h) gives a parameter class per value type; it hands the value
// operations to the type's value-type methods (Methodes.h).
//
// Serialised forms (after the class identity, when written as an object):
//
//   complete (TFSComplet)    Bool False (the marker), String Nom, Bool LibererValeur,
//                            Integer Reserve, then the value
//   elements (TFSElements)   the value alone; the container writes the name itself
//
//   a TParametreInteger "N" holding 5: 00 | 01 00 00 00 4E | 00 | 00 00 00 00 | 05 00 00 00
//
// The registry links a parameter class and its value type both ways, so that the parameter
// class of a type is found from the type's name:
//
//   class entry "TPARAMETREINTEGER"  --IAvecMetaInfoTypeDonnee-->  type entry "INTEGER"
//   type entry "INTEGER"             --IAvecClasseParametre----->  class entry (not counted)
//
//     auto type = TSingletonMetaInfo::GetMetaInfoParNom(u"INTEGER");
//     ComPtr<IMetaInfoClasse> classe;
//     Supports<IAvecClasseParametre>(type)->GetMetaInfoClasseParametre(classe);
//     ComPtr<ICustomParametre> p = Supports<IInstanciateurParametre>(classe)->Instancier(u"N");
//
// The first parameter class declared for a type stays the type's parameter class. The
// parameter classes of this layer are declared when the program starts (Parametres.h).

#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/serialisation/ObjetSerialisable.h"

#include <memory>
#include <type_traits>

class TCustomParametre;
class TCustomTraceur;
struct TDescripteurParametre;
using TClasseParametre = const TDescripteurParametre*;

struct ICustomParametre : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}");
    virtual String GetNom() = 0;
    // The parameter object, whose name and value can be set.
    virtual TCustomParametre* GetParametre() = 0;
};

struct IInstanciateurParametre : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}");
    // A new reference-counted parameter named ANom, holding the zero value.
    virtual ComPtr<ICustomParametre> Instancier(const String& ANom) = 0;
};

// Carried by a parameter class's entry: the entry of its value type.
struct IAvecMetaInfoTypeDonnee : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
    virtual void GetMetaInfoTypeDonnee(ComPtr<IMetaInfo>& AMetaInfo) = 0;
    virtual void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) = 0;
};

// Carried by a value type's entry: the entry of its parameter class.
struct IAvecClasseParametre : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
    virtual void GetMetaInfoClasseParametre(ComPtr<IMetaInfoClasse>& AMetaInfo) = 0;
    virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) = 0;
};

// Marks the virtual constructor Create(ANom, AvecComptageReferences), which the value
// constructor (ANom, AValeur) of a Boolean parameter would otherwise be taken for.
struct TCreationParametre {};

// The class reference of parameters: the virtual constructor Create(ANom,
// AvecComptageReferences) and the class method GetMetaInfoTypeDonnee. The constructor of
// serialisable objects, Construire(AvecComptageReferences), makes an unnamed parameter.
struct TDescripteurParametre : TDescripteurObjetSerialisable {
    TCustomParametre* (*FConstructeurParametre)(const String& ANom, bool AvecComptageReferences);
    ComPtr<IMetaInfo> (*FGetMetaInfoTypeDonnee)(TClasseParametre Self);

    using TClassInfoAvec<TObjetSerialisable, bool>::Construire;
    // Null for an abstract class.
    TCustomParametre* Construire(const String& ANom, bool AvecComptageReferences) const {
        return FConstructeurParametre ? FConstructeurParametre(ANom, AvecComptageReferences) : nullptr;
    }
    ComPtr<IMetaInfo> GetMetaInfoTypeDonnee() const { return FGetMetaInfoTypeDonnee(this); }

    template <class T>
    static constexpr TDescripteurParametre Of(const char16_t* name, const TClassInfo* parent) {
        TDescripteurParametre d{TDescripteurObjetSerialisable::Of<T>(name, parent), nullptr,
                                &T::GetMetaInfoTypeDonnee};
        if constexpr (!std::is_abstract_v<T> &&
                      std::is_constructible_v<T, TCreationParametre, const String&, bool>) {
            d.FConstructeurParametre = [](const String& ANom,
                                          bool AvecComptageReferences) -> TCustomParametre* {
                return new T(TCreationParametre{}, ANom, AvecComptageReferences);
            };
            d.Constructeur = [](bool AvecComptageReferences) -> TObjetSerialisable* {
                return new T(TCreationParametre{}, String(), AvecComptageReferences);
            };
        }
        return d;
    }
};

class TCustomParametre : public TObjetSerialisable,
                         public virtual ICustomParametre,
                         public virtual IFSElements,
                         public virtual ITracable {
public:
    using TDescripteur = TDescripteurParametre;
    TLX_CLASS(TCustomParametre, TObjetSerialisable)
    TLX_INTERFACES(ICustomParametre, IFSElements, ITracable)
public:
    TCustomParametre(const String& ANom, bool AvecComptageReferences);
    ~TCustomParametre() override;

    String GetNom() override { return Nom; }
    TCustomParametre* GetParametre() override { return this; }

    // The complete form, or the value alone when AFormat is TFSElements (or derives from it).
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The value alone, through the value-type methods.
    virtual void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    // Copies Nom and LibererValeur, not Reserve; the typed classes copy the value too, from a
    // parameter of their class only (else EInvalidCast).
    virtual void Assign(TCustomParametre* ASource);
    // The value's trace; empty here.
    virtual String TracerValeur(TCustomTraceur* ATraceur);
    // Empty in every class.
    virtual String TracerDetail(bool AComplet, TCustomTraceur* ATraceur);
    // Empty while tracing is off for the parameter. The paragraph "classe" headed by the class
    // name; inside, one level deeper, the value's trace and the detail. To the default tracer
    // when ATraceur is null.
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    // Tracer(False) to the default tracer.
    virtual String TexteTrace();

    // The registry entry of the value type; abstract here (EAbstractError).
    static ComPtr<IMetaInfo> GetMetaInfoTypeDonnee(TClasseParametre Self);
    // A TInstanciateurParametre under IInstanciateur and another under IInstanciateurParametre.
    static void DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo);
    // The class's entry, with its instantiators, linked with its value type's entry both ways.
    static ComPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasseObjetSerialisable Self);

    TClasseParametre ClasseParametre() const { return static_cast<TClasseParametre>(ClassType()); }

    // ITracable: the switch is the tracing object's (on at first), the texts are the
    // parameter's.
    bool GetTracageActif() override;
    void SetTracageActif(bool ATracageActif) override;
    String TracerAttributs(TCustomTraceur* ATraceur) override { return TracerValeur(ATraceur); }
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override {
        return TracerDetail(AComplet, ATraceur);
    }
    String DescriptionTrace() override { return TexteTrace(); }

    String Nom;
    // The value is owned: freed (Vider with ALiberer) when replaced or with the parameter.
    bool LibererValeur = false;
    // Carried by the complete form, used by no one here.
    int32_t Reserve = 0;

private:
    // Created the first time the parameter is asked for its tracing switch.
    TCustomTracable& Tracable();

    std::unique_ptr<TCustomTracable> FTracable;
};

// Creates parameters of one class: unnamed under IInstanciateur, named under
// IInstanciateurParametre; both reference-counted.
class TInstanciateurParametre : public TCustomInstanciateur, public virtual IInstanciateurParametre {
    TLX_CLASS(TInstanciateurParametre, TCustomInstanciateur)
    TLX_INTERFACES(IInstanciateurParametre)
public:
    explicit TInstanciateurParametre(TClasseParametre AClasse)
        : TCustomInstanciateur(AClasse), FClasseParametre(AClasse) {}

    TObject* Instancier() override;
    ComPtr<ICustomParametre> Instancier(const String& ANom) override;

private:
    TClasseParametre FClasseParametre;
};

// The link from a parameter class's entry, to which it is attached, to its value type's entry.
class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
    TLX_CLASS(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
    TLX_INTERFACES(IAvecMetaInfoTypeDonnee)
public:
    // AMetaInfoClasse: the class entry it is attached to, not counted.
    TAvecMetaInfoTypeDonnee(IMetaInfo* AMetaInfoTypeDonnee, IMetaInfoClasse* AMetaInfoClasse);
    // The type's entry forgets the class entry when it still points back to it.
    ~TAvecMetaInfoTypeDonnee() override;

    void GetMetaInfoTypeDonnee(ComPtr<IMetaInfo>& AMetaInfo) override { AMetaInfo = FMetaInfoTypeDonnee; }
    void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) override { FMetaInfoTypeDonnee = AMetaInfo; }

private:
    ComPtr<IMetaInfo> FMetaInfoTypeDonnee;
    IMetaInfoClasse* FMetaInfoClasse;
};

// The link back from a value type's entry to its parameter class's entry, not counted (the
// class entry holds the type's entry).
class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
    TLX_CLASS(TAvecClasseParametre, TObjetInterfacable)
    TLX_INTERFACES(IAvecClasseParametre)
public:
    explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfoClasse)
        : TObjetInterfacable(true), FMetaInfoClasse(AMetaInfoClasse) {}

    void GetMetaInfoClasseParametre(ComPtr<IMetaInfoClasse>& AMetaInfo) override {
        AMetaInfo = FMetaInfoClasse;
    }
    void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) override { FMetaInfoClasse = AMetaInfo; }
    // Forgets the class entry if it is AMetaInfoClasse, which is going away; touches nothing
    // of it.
    void OublierClasse(const IMetaInfoClasse* AMetaInfoClasse) {
        if (FMetaInfoClasse == AMetaInfoClasse) FMetaInfoClasse = nullptr;
    }

private:
    IMetaInfoClasse* FMetaInfoClasse;
};
