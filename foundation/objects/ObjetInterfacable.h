#pragma once
// The base object of the system, its extensible form, instantiators and class finalisers.
//
// TObjetInterfacable chooses at construction whether it frees itself when its last
// interface reference goes (AvecComptageReferences) or is owned and freed by its owner
// while interface references are merely borrowed. Attached to a container
// (SetConteneur), it counts on the container instead of on itself. An object destroyed by
// its owner while references to it are still held keeps its memory, so that releasing
// those references stays safe.
//
// A class lists the interfaces it answers with TLX_INTERFACES, after TLX_CLASS; its
// ancestors' interfaces are answered too:
//
//     class TResultat : public TObjetSerialisable, public virtual IResultat {
//         TLX_CLASS(TResultat, TObjetSerialisable)
//         TLX_INTERFACES(IResultat)
//     ...
//
// Reference counts are not atomic: an object belongs to one thread at a time.

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Interface.h"

#include <memory>
#include <unordered_map>
#include <vector>

// Base of classes used only through their class methods.
class TClasseNonInstanciable : public TObject {
    TLX_CLASS(TClasseNonInstanciable, TObject)
};

// Base of class-level singletons released at a set moment of termination: each one calls
// DeclarerFinaliseur with its own Finaliser when it first creates its instance.
class TClasseFinalisable : public TClasseNonInstanciable {
    TLX_CLASS(TClasseFinalisable, TClasseNonInstanciable)
};

using TFinaliseur = void (*)();
void DeclarerFinaliseur(TFinaliseur AFinaliseur);
// Runs the declared finalisers, last declared first; a finaliser may declare new ones,
// which run next (at most 100 such growths). Runs by itself at the end of the process.
void FinaliserClasses();

// For tests: while it lives, declarations go to a list of its own, which FinaliserClasses
// runs; the process's list is left as it was.
class TPorteeFinaliseurs {
public:
    TPorteeFinaliseurs();
    ~TPorteeFinaliseurs();
    TPorteeFinaliseurs(const TPorteeFinaliseurs&) = delete;
    TPorteeFinaliseurs& operator=(const TPorteeFinaliseurs&) = delete;

private:
    std::vector<TFinaliseur> FListeProcessus;
};

struct IAvecConteneur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{9F05F894-1D75-4419-9290-49726A62FAA8}");
    virtual void GetConteneur(ComPtr<IInterface>& AConteneur) = 0;
    // AConteneur is not counted; returns False when the object already has a container.
    virtual bool SetConteneur(IInterface* AConteneur, bool ADeleguerQueryInterface) = 0;
};

// The interfaces I... of `self`, for ChercherInterface: a reference added through the
// answering interface.
template <class... I, class C>
bool InterfacesDe(C* self, const TGUID& IID, void** Obj) {
    return ((IID == I::IID ? (*Obj = static_cast<I*>(self), static_cast<I*>(self)->_AddRef(), true) : false) ||
            ...);
}

#define TLX_INTERFACES(...)                                                                                   \
public:                                                                                                       \
    bool ChercherInterface(const TGUID& IID, void** Obj) override {                                          \
        return InterfacesDe<__VA_ARGS__>(this, IID, Obj) || inherited::ChercherInterface(IID, Obj);          \
    }                                                                                                         \
                                                                                                              \
private:

class TObjetInterfacable : public TObject, public virtual IAvecConteneur {
    TLX_CLASS(TObjetInterfacable, TObject)
public:
    explicit TObjetInterfacable(bool AvecComptageReferences);
    ~TObjetInterfacable() override;
    TObjetInterfacable(const TObjetInterfacable&) = delete;
    TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;

    // IInterface: answered by the container when the object delegates to it.
    HRESULT QueryInterface(const TGUID& IID, void** Obj) final;
    virtual bool ChercherInterface(const TGUID& IID, void** Obj);
    int32_t _AddRef() override;
    int32_t _Release() override;

    void GetConteneur(ComPtr<IInterface>& AConteneur) override;
    bool SetConteneur(IInterface* AConteneur, bool ADeleguerQueryInterface) override;

    // Gives the object up: destroyed now when nothing references it, else by the release
    // of its last reference.
    void LibererSiPossible();
    // From now on the object is owned and freed explicitly.
    void NePlusCompterReferences() { FAvecComptageReferences = false; }

    int32_t CompteurReferences() const { return FCompteurReferences; }
    bool AvecComptageReferences() const { return FAvecComptageReferences; }
    bool EnDestruction() const { return FEnDestruction; }

    void BeforeDestruction() override { DebutDestruction(); }

    // Held by a constructor that hands out and takes back interface references to the
    // object under construction: while it lives, a count falling to 0 destroys nothing.
    class TGardeConstruction {
    public:
        explicit TGardeConstruction(TObjetInterfacable* AObjet) : FObjet(AObjet) { FObjet->FConstruit = false; }
        ~TGardeConstruction() { FObjet->FConstruit = true; }
        TGardeConstruction(const TGardeConstruction&) = delete;
        TGardeConstruction& operator=(const TGardeConstruction&) = delete;

    private:
        TObjetInterfacable* FObjet;
    };

protected:
    // Destruction has begun: counting is off, so that reference games of a destructor
    // never destroy the object a second time.
    void DebutDestruction() {
        FEnDestruction = true;
        FAvecComptageReferences = false;
    }

private:
    int32_t FCompteurReferences = 0;
    IInterface* FConteneur = nullptr; // not counted
    bool FDeleguerQueryInterface = false;
    bool FAvecComptageReferences;
    bool FConstruit = false;
    bool FEnDestruction = false;
    int32_t FLiberationsEnCours = 0;
};

// The root of the containers AObjet is attached to: its IAvecConteneur when it has no
// container, AObjet itself when it is not a contained object, null for null.
void ConteneurRacine(IInterface* AObjet, ComPtr<IInterface>& ARacine);

// The object implementing an interface; null for null.
TObject* ObjetDe(IInterface* AInterface);
template <class T>
T* ObjetDe(IInterface* AInterface) { return dynamic_cast<T*>(ObjetDe(AInterface)); }
template <class T, class I>
T* ObjetDe(const ComPtr<I>& AInterface) { return ObjetDe<T>(AInterface.get()); }
// The IInterface of an object, null when it implements none.
IInterface* InterfaceDe(TObject* AObjet);

// The interface I of an object, or null: Supports, starting from the object.
template <class I>
ComPtr<I> SupportsObjet(TObject* AObjet) { return Supports<I>(InterfaceDe(AObjet)); }

struct IInterfaceExtensible : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{E9500582-8844-43F5-AF12-3923B0E5892D}");
    virtual bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AObjet) = 0;
};

// An object extended at run time with interfaces implemented by other objects, which live
// exactly as long as it does.
class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible {
    TLX_CLASS(TObjetInterfacableExtensible, TObjetInterfacable)
public:
    using TObjetInterfacable::TObjetInterfacable;
    ~TObjetInterfacableExtensible() override;

    bool ChercherInterface(const TGUID& IID, void** Obj) override;
    bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AObjet) override;

private:
    struct TInterfaceAjoutee {
        void* Interface;       // the added interface, as QueryInterface gave it
        IAvecConteneur* Objet; // the object that implements it
    };
    std::unique_ptr<std::unordered_map<TGUID, TInterfaceAjoutee>> FInterfacesAjoutees;
};

struct IInstanciateur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
    virtual TObject* Instancier() = 0;
    virtual void InstancierInterface(ComPtr<IInterface>& AInterface) = 0;
};

// Creates instances of one class on demand.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
    TLX_CLASS(TCustomInstanciateur, TObjetInterfacable)
    TLX_INTERFACES(IInstanciateur)
public:
    explicit TCustomInstanciateur(TClass AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}
    TObject* Instancier() override = 0;
    void InstancierInterface(ComPtr<IInterface>& AInterface) override;
    TClass Classe() const { return FClasse; }

protected:
    TClass FClasse;
};
