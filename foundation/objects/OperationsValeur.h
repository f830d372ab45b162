#pragma once
// What generic code needs of a C++ type to hold values of it in untyped memory (containers of
// serialisers, frames of service calls).

#include <new>
#include <type_traits>

// Building, resetting, destroying and copying a value in memory (no copy for a type that
// cannot be copied).
struct TOperationsValeur {
    void (*Construire)(void* AValeur);
    void (*Detruire)(void* AValeur);
    void (*Reinitialiser)(void* AValeur);
    void (*Copier)(const void* ASource, void* ADestination) = nullptr;

    template <class T>
    static constexpr TOperationsValeur De() {
        TOperationsValeur o{[](void* v) { ::new (v) T(); }, [](void* v) { static_cast<T*>(v)->~T(); },
                            [](void* v) { *static_cast<T*>(v) = T(); }};
        if constexpr (std::is_copy_assignable_v<T>)
            o.Copier = [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
        return o;
    }
};
