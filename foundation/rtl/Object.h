#pragma once
// The root class and class references.
//
// A class that is created by name or passed as a class reference carries a class descriptor
// (TClassInfo): its name, its parent's descriptor and a factory that stands for a virtual
// constructor. One line in the class declares it and one in the .cpp defines it:
//
//     class TFoo : public TBar {
//         TLX_CLASS(TFoo, TBar)
//     public: ...
//     };
//     TLX_CLASS_IMPL(TFoo)                              // in Foo.cpp
//
// A hierarchy whose virtual constructor takes arguments gives its root a descriptor
// with a typed factory (TClassInfoAvec), declared before TLX_CLASS; every descendant
// inherits it:
//
//     class TObjetSerialisable : public TObjetInterfacable {
//     public:
//         using TDescripteur = TClassInfoAvec<TObjetSerialisable, bool>;
//         TLX_CLASS(TObjetSerialisable, TObjetInterfacable)
//         ...
//     };
//     ClasseSerialisable->Construire(true)   // virtual constructor Create(True)

#include "foundation/rtl/String.h"

#include <new>
#include <type_traits>

class TObject;

struct TClassInfo {
    const char16_t* Name;
    const TClassInfo* Parent;
    TObject* (*Factory)(); // the default virtual constructor; null for abstract classes

    bool InheritsFrom(const TClassInfo* c) const {
        for (auto* p = this; p; p = p->Parent)
            if (p == c) return true;
        return false;
    }
    String ClassName() const { return Name; }
    // A new instance through the default constructor; null when the class has none.
    TObject* Create() const { return Factory ? Factory() : nullptr; }

    template <class T>
    static constexpr TClassInfo Of(const char16_t* name, const TClassInfo* parent);
};

// A class reference: a pointer to the class's descriptor.
using TClass = const TClassInfo*;

// Descriptor of a hierarchy whose virtual constructor takes `Args`.
template <class Root, class... Args>
struct TClassInfoAvec : TClassInfo {
    Root* (*Constructeur)(Args...);

    Root* Construire(Args... a) const { return Constructeur ? Constructeur(a...) : nullptr; }

    template <class T>
    static constexpr TClassInfoAvec Of(const char16_t* name, const TClassInfo* parent) {
        TClassInfoAvec d{TClassInfo::Of<T>(name, parent), nullptr};
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, Args...>)
            d.Constructeur = [](Args... a) -> Root* { return new T(a...); };
        return d;
    }
};

class TObject {
public:
    using TDescripteur = TClassInfo;
    static const TClassInfo ClassInfo;

    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject();

    virtual TClass ClassType() const { return &ClassInfo; }
    String ClassName() const { return ClassType()->Name; }
    bool InheritsFrom(TClass c) const { return ClassType()->InheritsFrom(c); }

    // `delete` runs BeforeDestruction, the destructors, and returns the memory to the heap
    // only when the object allows it (see TObjetInterfacable, whose memory stays while
    // interface references to it are held).
    static void operator delete(TObject* p, std::destroying_delete_t);
    static void* operator new(size_t ASize);
    static void operator delete(void* p); // when a constructor throws
    static void* operator new(size_t, void* APlace) noexcept { return APlace; }
    static void operator delete(void*, void*) noexcept {}
    virtual void BeforeDestruction() {}

protected:
    // Called by the destructor chain, last step: whether the memory may be released.
    static void AutoriserLiberationMemoire(bool autorise);
};

template <class T>
constexpr TClassInfo TClassInfo::Of(const char16_t* name, const TClassInfo* parent) {
    TClassInfo d{name, parent, nullptr};
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        d.Factory = []() -> TObject* { return new T(); };
    return d;
}

// The class reference of T, and the run-time test that an object is a T or a descendant.
template <class T>
constexpr TClass ClassOf() { return &T::ClassInfo; }

template <class T>
bool Is(const TObject* o) { return o && o->InheritsFrom(ClassOf<T>()); }

#define TLX_CLASS(Name, ParentName)                                                                           \
public:                                                                                                       \
    using inherited = ParentName;                                                                             \
    static const TDescripteur ClassInfo;                                                                      \
    TClass ClassType() const override { return &ClassInfo; }                                                  \
                                                                                                              \
private:

#define TLX_UTF16_(s) u##s
#define TLX_UTF16(s) TLX_UTF16_(s)
#define TLX_CLASS_IMPL(Name)                                                                                  \
    constinit const Name::TDescripteur Name::ClassInfo =                                                      \
        Name::TDescripteur::Of<Name>(TLX_UTF16(#Name), &Name::inherited::ClassInfo);
