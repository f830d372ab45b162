#pragma once
// Serialisable objects: written with their class identity and re-created on reading by the
// instantiators their class registered in the meta-information registry.
//
// A serialisable class declares itself with TLX_CLASS and, to be readable, has its entry
// completed once at start-up (TFoo::ClassInfo.DeclarerMetaInfoClasse()) or on first write.
// Its constructor takes AvecComptageReferences, the virtual constructor of the hierarchy:
//
//     class TResultat : public TObjetSerialisable, public virtual IResultat {
//         TLX_CLASS(TResultat, TObjetSerialisable)
//         TLX_INTERFACES(IResultat)
//     public:
//         using TObjetSerialisable::TObjetSerialisable;
//         void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
//         void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
//     };
//
// Class methods (DeclarerInstanciateurs, DeclarerMetaInfoClasse) are static functions taking
// the class they are called for (Self) first; a subclass overrides one by declaring a static
// function of the same name and signature, and the class's descriptor records the most
// derived one. Called through a class reference they dispatch like virtual class methods:
//
//     TClasseObjetSerialisable c = &TResultat::ClassInfo;
//     c->DeclarerMetaInfoClasse();     // TResultat's, or the nearest ancestor's
//     c->Construire(false);            // virtual constructor Create(False)

#include "foundation/objects/MetaInfo.h"
#include "foundation/serialisation/FormatSerialisation.h"

class TObjetSerialisable;
struct TDescripteurObjetSerialisable;
using TClasseObjetSerialisable = const TDescripteurObjetSerialisable*;

struct TDescripteurObjetSerialisable : TClassInfoAvec<TObjetSerialisable, bool> {
    void (*FDeclarerInstanciateurs)(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo);
    ComPtr<IMetaInfoClasse> (*FDeclarerMetaInfoClasse)(TClasseObjetSerialisable Self);

    void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const {
        FDeclarerInstanciateurs(this, AMetaInfo);
    }
    // The class's completed entry. Every object written or read asks for it (a commit, three
    // times): an entry completed once is found again in a small cache of the calling thread,
    // valid while the registry's names have not moved, without the registry's lock, its
    // look-up by class and the completion's interface queries.
    ComPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() const;

    template <class T>
    static constexpr TDescripteurObjetSerialisable Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfoAvec<TObjetSerialisable, bool>::Of<T>(name, parent), &T::DeclarerInstanciateurs,
                &T::DeclarerMetaInfoClasse};
    }
};

struct IInstanciateurObjetSerialisable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
    virtual TObjetSerialisable* Instancier(bool AvecComptageReferences) = 0;
};

class TObjetSerialisable : public TObjetInterfacable,
                           public virtual IFSComplet,
                           public virtual IAvecMetaInfoClasse {
public:
    using TDescripteur = TDescripteurObjetSerialisable;
    TLX_CLASS(TObjetSerialisable, TObjetInterfacable)
    TLX_INTERFACES(IFSComplet, IAvecMetaInfoClasse)
public:
    explicit TObjetSerialisable(bool AvecComptageReferences) : TObjetInterfacable(AvecComptageReferences) {}

    // The object's contents; nothing here.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Adds the class's instantiators to its registry entry, under IInstanciateur (owned
    // objects) and IInstanciateurObjetSerialisable (counting chosen by the caller).
    static void DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo);
    // The class's registry entry, with its instantiators declared on first use.
    static ComPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasseObjetSerialisable Self);

    void GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) override;
    TClasseObjetSerialisable ClasseSerialisable() const {
        return static_cast<TClasseObjetSerialisable>(ClassType());
    }

    // One Boolean, always False, at the start of the contents of the classes whose format
    // has it.
    void EcrireMarqueur(IFormatter* AFormateur) const;
    void LireMarqueur(IFormatter* AFormateur) const;
};

// Creates instances of one serialisable class through its virtual constructor.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur,
                                        public virtual IInstanciateurObjetSerialisable {
    TLX_CLASS(TInstanciateurObjetSerialisable, TCustomInstanciateur)
    TLX_INTERFACES(IInstanciateurObjetSerialisable)
public:
    explicit TInstanciateurObjetSerialisable(TClasseObjetSerialisable AClasse)
        : TCustomInstanciateur(AClasse), FClasseSerialisable(AClasse) {}

    // An owned instance (Create(False)).
    TObject* Instancier() override;
    TObjetSerialisable* Instancier(bool AvecComptageReferences) override;

private:
    TClasseObjetSerialisable FClasseSerialisable;
};
