#pragma once
// Serialisation modes: which of an object's contents a formatter writes and reads. A mode
// is a class, passed by reference and never instantiated; its class methods Serialiser and
// Deserialiser hand the object to the interface of the mode, passing the mode on so that
// the object can write the objects it contains in the same mode.
//
// Class methods are static functions taking the class they are called for (Self) first. The
// mode's descriptor records the most derived ones, so that calling through a class
// reference dispatches like a virtual method of the class:
//
//     class TFSModeRequete : public TFSComplet {
//         TLX_CLASS(TFSModeRequete, TFSComplet)
//     public:
//         static void Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter*
//         AFormateur); static void Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
//         IFormatter* AFormateur);
//     };
//     AFormat->Serialiser(AObjet, AFormateur);   // AFormat: a TypeClasseFormatSerialisation
//
// A class answering several mode interfaces implements their operations once (they have
// the same signature) and tells the modes apart by AFormat: a mode calls its own
// interface, with itself as AFormat, whenever the object answers it.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/serialisation/Formatter.h"

struct TDescripteurFormatSerialisation : TClassInfo {
    using TMethode = void (*)(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
    TMethode FSerialiser;
    TMethode FDeserialiser;

    void Serialiser(IInterface* AObjet, IFormatter* AFormateur) const {
        FSerialiser(this, AObjet, AFormateur);
    }
    void Deserialiser(IInterface* AObjet, IFormatter* AFormateur) const {
        FDeserialiser(this, AObjet, AFormateur);
    }
    // Whether this mode is T or derives from it.
    template <class T>
    bool Est() const {
        return InheritsFrom(&T::ClassInfo);
    }

    template <class T>
    static constexpr TDescripteurFormatSerialisation Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfo::Of<T>(name, parent), &T::Serialiser, &T::Deserialiser};
    }
};

struct IFSComplet : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{F6766612-2D48-4121-A057-46E58AF0585A}");
    virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// The reduced form that typed parameters take inside collections.
struct IFSElements : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
    virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// The form of modification commands in a base file's journal.
struct IFSFichierCommandes : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{E6ADD6D5-013E-48E1-A802-9EACCB18B426}");
    virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class TCustomFormatSerialisation : public TObjetInterfacable {
public:
    using TDescripteur = TDescripteurFormatSerialisation;
    TLX_CLASS(TCustomFormatSerialisation, TObjetInterfacable)
public:
    // Abstract: raise EAbstractError.
    static void Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
    static void Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
};

// The full contents, through IFSComplet; an object without it writes and reads nothing.
class TFSComplet : public TCustomFormatSerialisation {
    TLX_CLASS(TFSComplet, TCustomFormatSerialisation)
public:
    static void Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
    static void Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
};

// Through IFSElements; an object without it is treated as by TFSComplet.
class TFSElements : public TFSComplet {
    TLX_CLASS(TFSElements, TFSComplet)
public:
    static void Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
    static void Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
};

// Through IFSFichierCommandes; an object without it is treated as by TFSComplet.
class TFSFichierCommandes : public TFSComplet {
    TLX_CLASS(TFSFichierCommandes, TFSComplet)
public:
    static void Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
    static void Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur);
};
