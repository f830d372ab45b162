#pragma once
// dynamic_cast<T*> of an object, its answer kept per virtual table: the cast walks the class
// hierarchy (interfaces and virtual bases included), several hundred instructions for an order
// or a base, and a request's path asks the same few a dozen times. The answer depends only on
// the virtual table the object's TObject part points to (its class, which part of it, and while
// a constructor or destructor runs, that stage): kept per thread and target, the distance from
// the TObject part to the T part, or none.
//
//     if (auto* ordre = ConversionObjet<TOrdreReseau>(objet)) ...   // as dynamic_cast<TOrdreReseau*>

#include "foundation/rtl/Object.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <unordered_map>

template <class T>
T* ConversionObjet(TObject* AObjet) {
    if (!AObjet) return nullptr;
    constexpr ptrdiff_t sansConversion = PTRDIFF_MIN;
    thread_local std::unordered_map<const void*, ptrdiff_t> decalages;
    // The Itanium C++ ABI puts the virtual table's address first in a polymorphic object;
    // copied as bytes, the object's storage being read through no other type.
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(AObjet), sizeof table);
    auto [it, nouveau] = decalages.try_emplace(table, sansConversion);
    if (nouveau) {
        T* converti = dynamic_cast<T*>(AObjet);
        if (converti)
            it->second = reinterpret_cast<const char*>(converti) - reinterpret_cast<const char*>(AObjet);
        return converti;
    }
    if (it->second == sansConversion) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(AObjet) + it->second);
}
