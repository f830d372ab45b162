#pragma once
// A sorted map from a number (a class, say) to a set of the numbers 0 to 255, over the
// association template (foundation/collections/Associations.h): the empty set is answered for an
// absent key and never stored, so setting it removes the key. With the value order on, two sets
// compare at the lowest number that one holds and the other lacks: the one holding it comes
// first ({0, 7} before {1}, {1, 2} before {1}).

#include "foundation/collections/Associations.h"
#include "foundation/rtl/Set.h"

#include <functional>

// The 256-bit set of the map's values: element i is bit i mod 8 of byte i div 8.
struct TypeEnsembleCardinalSet : TSet<uint8_t, 0, 255> {
    using TSet::TSet;
    constexpr TypeEnsembleCardinalSet(const TSet& AEnsemble) : TSet(AEnsemble) {}
};

// The sets' own <= is inclusion, which does not order them; the value order needs a total one.
template <>
struct std::less<TypeEnsembleCardinalSet> {
    bool operator()(const TypeEnsembleCardinalSet& A, const TypeEnsembleCardinalSet& B) const {
        for (int v = 0; v <= 255; ++v) {
            const bool a = A.Contains(uint8_t(v));
            if (a != B.Contains(uint8_t(v))) return a;
        }
        return false;
    }
};

extern template class TAssociation_BASE<uint32_t, TypeEnsembleCardinalSet>;

using TAssociationCardinalSet_BASE = TAssociation_BASE<uint32_t, TypeEnsembleCardinalSet>;

class TAssociationCardinalSet : public TAssociationCardinalSet_BASE {
    TLX_CLASS(TAssociationCardinalSet, TAssociationCardinalSet_BASE)
public:
    // Unique keys, no value order, values not released: the empty set is the default.
    TAssociationCardinalSet() : TAssociationCardinalSet_BASE(true, false, false, {}) {}
    TAssociationCardinalSet(const TypeEnsembleCardinalSet& ADefaut, bool AOrdreValeurs, bool ALiberer, bool AClesUniques)
        : TAssociationCardinalSet_BASE(AClesUniques, ALiberer, AOrdreValeurs, ADefaut) {}
    ~TAssociationCardinalSet() override { Vider(); }

    // The key's value joined by AElements; the joined value is stored and returned.
    void AjouterAValeur(uint32_t ACle, const TypeEnsembleCardinalSet& AElements, TypeEnsembleCardinalSet& AValeur) {
        AValeur = GetValeur(ACle) + AElements;
        SetValeur(ACle, AValeur);
    }
    // Every entry in key order.
    bool Premier(uint32_t& ACle, TypeEnsembleCardinalSet& AValeur) { return PremierCouple(ACle, AValeur); }
    bool Suivant(uint32_t& ACle, TypeEnsembleCardinalSet& AValeur) { return CoupleSuivant(ACle, AValeur); }
};
