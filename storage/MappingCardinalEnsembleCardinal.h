#pragma once
// A mapping from Cardinal keys to sets of Cardinals, held by value (a copy is independent of
// its source). Keys are unique and kept in unsigned order; with the reverse lookup, the
// associations are also kept in value order (fewer elements first, then element by element,
// then by key), which HasValue and the value-ordered accesses need.
//
//     TypeMappingCardinalEnsembleCardinal m;
//     m.Init(false);
//     m.AddTo(7, 3);                 // 7 -> {3}
//     if (m.Contains(7, 3)) ...

#include "foundation/collections/EnsembleDe.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

struct TypeMappingCardinalEnsembleCardinal {
    void Init(bool AAvecLookupInverse);
    void Clear();
    void Assign(const TypeMappingCardinalEnsembleCardinal& AAutre) { *this = AAutre; }

    void DelKey(uint32_t ACle);
    // Replaces the key's set, or adds the association.
    void SetValue(uint32_t ACle, const TypeEnsembleCardinal& AValeur);
    void SetValue(uint32_t ACle, TypeEnsembleCardinal&& AValeur);
    // Removes the keys (ascending; absent ones are passed over) in one pass. The removed sets
    // are appended to ARetires when given, in key order.
    void DelKeys(std::span<const uint32_t> ACles, std::vector<TypeEnsembleCardinal>* ARetires = nullptr);
    // Empty when the key is absent.
    TypeEnsembleCardinal GetValue(uint32_t ACle) const;
    bool TryGetValue(uint32_t ACle, TypeEnsembleCardinal& AValeur) const;

    int32_t Count() const { return int32_t(FAssocs.size()); }
    // Position i in key order, or in value order with AParValeur (reverse lookup only).
    uint32_t KeyOfIndex(int32_t AIndex, bool AParValeur = false) const;
    const TypeEnsembleCardinal& ValueOfIndex(int32_t AIndex, bool AParValeur = false) const;
    // The keys, or the values, in key order (or value order), forward or backward.
    std::vector<uint32_t> Keys(bool AParValeur = false, bool AInverse = false) const;
    std::vector<TypeEnsembleCardinal> Values(bool AParValeur = false, bool AInverse = false) const;
    // The key's position in key order, -1 when absent.
    int32_t IndexOf(uint32_t ACle) const;
    bool HasKey(uint32_t ACle) const { return IndexOf(ACle) >= 0; }
    // Reverse lookup only: whether some key has this set; the smallest such key.
    bool HasValue(const TypeEnsembleCardinal& AValeur) const;
    bool HasValue(const TypeEnsembleCardinal& AValeur, uint32_t& ACle) const;

    // Adds the element to the key's set (the key with {e} when absent).
    void AddTo(uint32_t ACle, uint32_t AElement);
    // Removes the element from the key's set; the key stays, possibly with an empty set.
    void RemoveOf(uint32_t ACle, uint32_t AElement);
    // The elements of the key's set, ascending (empty when absent).
    void GetItems(uint32_t ACle, std::vector<uint32_t>& AItems) const;
    bool Contains(uint32_t ACle, uint32_t AElement) const;

    bool AvecLookupInverse() const { return FAvecLookupInverse; }

    // The order of sets: fewer elements first, then element by element.
    static int ComparerValeurs(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B);

private:
    using TypeAssoc = std::pair<uint32_t, TypeEnsembleCardinal>;
    // The position where the key is or would go.
    size_t PositionCle(uint32_t ACle) const;
    void ReindexerValeurs();
    template <class V>
    void Ecrire(uint32_t ACle, V&& AValeur);

    std::vector<TypeAssoc> FAssocs;       // by key
    std::vector<int32_t> FIndexParValeur; // positions in FAssocs, by value then key
    bool FAvecLookupInverse = false;
};
