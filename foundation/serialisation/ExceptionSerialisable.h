#pragma once
// Serialisable exceptions: an exception raised on one side is written with its class
// identity and its message and re-created on the other side under the same class, where
// Raise() throws it again with that class.
//
// An exception is no reference-counted object: it answers its interfaces without counting
// (_AddRef and _Release return 1); raising and handling govern its life. Class methods
// follow TObjetSerialisable's (static functions taking Self, recorded by the descriptor):
//
//     class EFoo : public EExceptionSerialisable {
//         TLX_EXCEPTION(EFoo, EExceptionSerialisable)
//     public:
//         using EExceptionSerialisable::EExceptionSerialisable;
//     };
//     EFoo::ClassInfo.DeclarerMetaInfoClasse();          // at start-up, to be readable
//     Exception* e = EFoo::ClassInfo.Construire(u"texte"); // virtual constructor Create(message)

#include "foundation/objects/MetaInfo.h"
#include "foundation/serialisation/FormatSerialisation.h"

struct TDescripteurExceptionSerialisable;
using TClasseExceptionSerialisable = const TDescripteurExceptionSerialisable*;

struct TDescripteurExceptionSerialisable : TClassInfoAvec<Exception, const String&> {
    void (*FDeclarerInstanciateurs)(TClasseExceptionSerialisable Self, IMetaInfoClasse* AMetaInfo);
    ComPtr<IMetaInfoClasse> (*FDeclarerMetaInfoClasse)(TClasseExceptionSerialisable Self);

    void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const {
        FDeclarerInstanciateurs(this, AMetaInfo);
    }
    ComPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() const { return FDeclarerMetaInfoClasse(this); }

    template <class T>
    static constexpr TDescripteurExceptionSerialisable Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfoAvec<Exception, const String&>::Of<T>(name, parent), &T::DeclarerInstanciateurs,
                &T::DeclarerMetaInfoClasse};
    }
};

class EExceptionSerialisable : public Exception,
                               public virtual IFSComplet,
                               public virtual IAvecMetaInfoClasse {
public:
    using TDescripteur = TDescripteurExceptionSerialisable;
    TLX_EXCEPTION(EExceptionSerialisable, Exception)
public:
    EExceptionSerialisable() = default;
    explicit EExceptionSerialisable(const String& AMessage) : Exception(AMessage) {}

    // IInterface, without reference counting; the interfaces come from ChercherInterface.
    HRESULT QueryInterface(const TGUID& IID, void** Obj) final;
    int32_t _AddRef() final { return 1; }
    int32_t _Release() final { return 1; }
    // The class's interfaces, extended by TLX_INTERFACES in subclasses.
    virtual bool ChercherInterface(const TGUID& IID, void** Obj);

    // The message.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Adds a TInstanciateurExceptionSerialisable for the class under IInstanciateur.
    static void DeclarerInstanciateurs(TClasseExceptionSerialisable Self, IMetaInfoClasse* AMetaInfo);
    // The class's registry entry, with its instantiators declared on first use.
    static ComPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasseExceptionSerialisable Self);

    void GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) override;
    TClasseExceptionSerialisable ClasseSerialisable() const {
        return static_cast<TClasseExceptionSerialisable>(ClassType());
    }
};

// Creates an exception of its class with an empty message.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
    TLX_CLASS(TInstanciateurExceptionSerialisable, TCustomInstanciateur)
public:
    explicit TInstanciateurExceptionSerialisable(TClasseExceptionSerialisable AClasse)
        : TCustomInstanciateur(AClasse) {}
    TObject* Instancier() override;
};
