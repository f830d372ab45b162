#pragma once
// A block allocator of objects of one class: the objects' memory comes from the blocks.
//
// An object is constructed in its element by value-initialisation (placement new, so a
// class without a constructor of its own starts with its fields cleared) and destroyed by
// the allocator only: DetruireObjet for one, DetruireTousLesObjets or Clear for all. Such an
// object is never deleted: its memory is not the heap's.
//
// When the objects need destruction (ADestructeurNecessaire given at creation, or a class
// with a non-trivial destructor), each element carries an owner slot after the object,
// which marks it live, so that DetruireTousLesObjets finds the objects still handed out.
//
//     TAllocateurRawObjects articles(ClasseObjetsBruts<TArticle>, false, 10);
//     TArticle* a = articles.AllouerObjet<TArticle>();
//     ...
//     articles.DetruireObjet(a);

#include "foundation/memory/AllocateurParBloc.h"

#include <memory>
#include <type_traits>

// What the allocator needs to know of the objects' class.
struct TClasseObjetsBruts {
    TClass Classe; // the class reference; null for a type outside the TObject tree
    int32_t TailleInstance;
    void (*Construire)(void* AObjet);
    // With the class's own destruction step (BeforeDestruction) first, then without it.
    void (*Detruire)(void* AObjet);
    void (*Finaliser)(void* AObjet);
    bool CleanupNecessaire; // the destructor has work to do
};

template <class T>
constexpr TClasseObjetsBruts DecrireClasseObjetsBruts() {
    static_assert(alignof(T) <= alignof(void*), "elements are aligned on pointers");
    static_assert(std::is_default_constructible_v<T>);
    TClasseObjetsBruts c{nullptr,
                         int32_t(sizeof(T)),
                         [](void* o) { ::new (o) T(); },
                         [](void* o) {
                             if constexpr (std::is_base_of_v<TObject, T>)
                                 static_cast<T*>(o)->BeforeDestruction();
                             std::destroy_at(static_cast<T*>(o));
                         },
                         [](void* o) { std::destroy_at(static_cast<T*>(o)); },
                         !std::is_trivially_destructible_v<T>};
    if constexpr (std::is_base_of_v<TObject, T>) c.Classe = ClassOf<T>();
    return c;
}

template <class T>
inline constexpr TClasseObjetsBruts ClasseObjetsBruts = DecrireClasseObjetsBruts<T>();

class TAllocateurRawObjects : public TAllocateurParBloc {
    TLX_CLASS(TAllocateurRawObjects, TAllocateurParBloc)
public:
    // AClass outlives the allocator (ClasseObjetsBruts<T> does).
    TAllocateurRawObjects(const TClasseObjetsBruts& AClass, bool ADestructeurNecessaire, int32_t ANbElements);
    ~TAllocateurRawObjects() override;

    // A new object of the class, constructed in a fresh element.
    void* AllouerObjet();
    template <class T>
    T* AllouerObjet() {
        VerifierClasse(ClasseObjetsBruts<T>);
        return static_cast<T*>(AllouerObjet());
    }
    // Destroys the object (through its destruction step when ADestructeurNecessaire) and
    // gives its element back; null does nothing.
    void DetruireObjet(void* AObjet);
    // Destroys every object still handed out.
    void DetruireTousLesObjets();
    void Clear() override;

    TClass Classe() const { return FClass->Classe; }
    bool DestructeurNecessaire() const { return FDestructeurNecessaire; }
    bool CleanupNecessaire() const { return FCleanupNecessaire; }

private:
    // Raises EInvalidCast when AClass is not the allocator's class.
    void VerifierClasse(const TClasseObjetsBruts& AClass) const;

    const TClasseObjetsBruts* FClass;
    bool FDestructeurNecessaire;
    bool FCleanupNecessaire;
};
