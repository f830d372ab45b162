#pragma once
// Articles of the Xi tables: a small header (transaction stamp, place) with the record of
// the table's row type stored inline after it, in memory that the table's block allocators
// hand out.
//
//     +----------------------+------------------+---------------------------------+
//     | FTransaction (int32) | FPlace (uint32)  | record (row type), at offset 8  |
//     +----------------------+------------------+---------------------------------+
//
// The engine itself works on records as bytes, through the row descriptor that the article
// class fills once per table: size, position, and the functions that build, copy, clear and
// destroy a record. Only TArticle<T> knows T.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

// Header of every article.
struct TArticleXi_ {
    // The stamp of an article removed in the level that created it, whose memory has not
    // gone back yet (TransactionXi.h).
    static constexpr int32_t TagAbandonne = -3;

    // Which transaction level created or backed up the article (see TransactionXi.h); 0 in
    // a fresh article.
    int32_t FTransaction;
    // Where the article is in its table's blocks, what the table's slot of its number holds
    // (TAllocateurParBloc's places); 0 in the default article.
    uint32_t FPlace;

    void* Record(int32_t APosition) { return reinterpret_cast<char*>(this) + APosition; }
    const void* Record(int32_t APosition) const { return reinterpret_cast<const char*>(this) + APosition; }
};

// The row descriptor of a table.
struct TypeInfosArticleXi {
    const TTypeInfo* TypeInfo;     // the record type
    uint8_t AvecFinalisation;      // the record holds managed fields (strings, arrays...)
    uint8_t DestructeurNecessaire; // False for every row type
    int32_t PositionRecord;        // offset of the record in the article
    uint32_t TailleRecord;
    // A managed-aware copy when AvecFinalisation, else a byte move of the record size.
    void (*Copier)(const void* ASource, void* ADestination);
    // Empties the managed fields and, with AZero, gives every field its zero value.
    void (*Effacer)(void* ARecord, bool AZero);
    // A C++ record is an object: it is built in its memory before use and destroyed after.
    void (*Construire)(void* ARecord);
    void (*Detruire)(void* ARecord);
    // A record built in raw memory as a copy of ASource, or from ASource's content, which is
    // left valid but unspecified (its strings and arrays moved out).
    void (*ConstruireCopie)(const void* ASource, void* ADestination);
    void (*ConstruireDeplace)(void* ASource, void* ADestination);
};

// A record of plain fields copied byte for byte: records of up to 32 bytes (most rows) take
// two overlapping moves inline instead of a library call. Source and destination are apart.
inline void CopierOctetsRecord(void* ADestination, const void* ASource, size_t ATaille) {
    auto* d = static_cast<char*>(ADestination);
    auto* s = static_cast<const char*>(ASource);
    if (ATaille >= 16 && ATaille <= 32) {
        std::memcpy(d, s, 16);
        std::memcpy(d + ATaille - 16, s + ATaille - 16, 16);
    } else if (ATaille >= 8 && ATaille < 16) {
        std::memcpy(d, s, 8);
        std::memcpy(d + ATaille - 8, s + ATaille - 8, 8);
    } else {
        std::memcpy(d, s, ATaille);
    }
}

// Whether ATaille bytes at A and at B are equal; inline for the sizes of plain keys.
inline bool OctetsEgaux(const void* A, const void* B, size_t ATaille) {
    switch (ATaille) {
    case 1:
        return *static_cast<const uint8_t*>(A) == *static_cast<const uint8_t*>(B);
    case 2: {
        uint16_t a, b;
        std::memcpy(&a, A, 2);
        std::memcpy(&b, B, 2);
        return a == b;
    }
    case 4: {
        uint32_t a, b;
        std::memcpy(&a, A, 4);
        std::memcpy(&b, B, 4);
        return a == b;
    }
    case 8: {
        uint64_t a, b;
        std::memcpy(&a, A, 8);
        std::memcpy(&b, B, 8);
        return a == b;
    }
    default:
        return std::memcmp(A, B, ATaille) == 0;
    }
}

// Gives back the unused room of the record's strings (an empty one its whole buffer), walking
// its type information: a record built from another's moved content, which may have held
// longer texts before, keeps no slack in the table.
void AjusterCapaciteChaines(void* ARecord, const TTypeInfo* AType);

// The article class of a table: its one class-level operation, which fills the row
// descriptor.
using TClasseArticleXi = void (*)(TypeInfosArticleXi& AInfos);

namespace xi_detail {
// Records follow the 8-byte header; the allocators align elements on 8 bytes.
inline constexpr int32_t PositionRecord = int32_t(sizeof(TArticleXi_));
} // namespace xi_detail

// The article class of the row type T.
template <class T>
struct TArticle : TArticleXi_ {
    static_assert(alignof(T) <= 8, "records are aligned on at most 8 bytes");
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T> &&
                  std::is_copy_constructible_v<T> && std::is_move_constructible_v<T>);

    T& Contenu() { return *std::launder(static_cast<T*>(Record(xi_detail::PositionRecord))); }
    const T& Contenu() const {
        return *std::launder(static_cast<const T*>(Record(xi_detail::PositionRecord)));
    }

    static void RemplirInfos(TypeInfosArticleXi& AInfos) {
        constexpr bool gere = !std::is_trivially_copyable_v<T>;
        AInfos.TypeInfo = nullptr;
        if constexpr (AvecTypeInfo<T>) AInfos.TypeInfo = ::TypeInfo<T>();
        AInfos.AvecFinalisation = gere;
        AInfos.DestructeurNecessaire = false;
        AInfos.PositionRecord = xi_detail::PositionRecord;
        AInfos.TailleRecord = uint32_t(sizeof(T));
        AInfos.Copier = [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
        AInfos.Effacer = [](void* r, bool AZero) {
            if (gere || AZero) *static_cast<T*>(r) = T();
        };
        AInfos.Construire = [](void* r) { ::new (r) T(); };
        AInfos.Detruire = [](void* r) { std::destroy_at(static_cast<T*>(r)); };
        AInfos.ConstruireCopie = [](const void* s, void* d) { ::new (d) T(*static_cast<const T*>(s)); };
        AInfos.ConstruireDeplace = [](void* s, void* d) {
            T* r = ::new (d) T(std::move(*static_cast<T*>(s)));
            if constexpr (AvecTypeInfo<T>) AjusterCapaciteChaines(r, ::TypeInfo<T>());
        };
    }
};

template <class T>
constexpr TClasseArticleXi ClasseArticle() {
    return &TArticle<T>::RemplirInfos;
}
