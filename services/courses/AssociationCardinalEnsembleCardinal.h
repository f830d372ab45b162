#pragma once
// A sorted map from a number (a course, say) to a set of numbers, one set per key, over the
// association template (foundation/collections/Associations.h). The empty set is answered for
// an absent key and never stored: setting it removes the key. Sets are values: copied in and
// out. With the value order on, sets compare by their members in ascending order, the shorter
// first when one starts the other.

#include "foundation/collections/Associations.h"
#include "foundation/collections/EnsembleDe.h"

#include <algorithm>
#include <functional>

// The sets' own < is inclusion, which does not order them; the value order needs a total one.
template <>
struct std::less<TypeEnsembleCardinal> {
    bool operator()(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) const {
        const std::vector<uint32_t> a = A.GetItems(), b = B.GetItems();
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    }
};

extern template class TAssociation_BASE<uint32_t, TypeEnsembleCardinal>;

using TAssociationCardinalEnsembleCardinal_BASE = TAssociation_BASE<uint32_t, TypeEnsembleCardinal>;

class TAssociationCardinalEnsembleCardinal : public TAssociationCardinalEnsembleCardinal_BASE {
    TLX_CLASS(TAssociationCardinalEnsembleCardinal, TAssociationCardinalEnsembleCardinal_BASE)
public:
    TAssociationCardinalEnsembleCardinal() : TAssociationCardinalEnsembleCardinal_BASE(true, false, false, {}) {}
    TAssociationCardinalEnsembleCardinal(const TypeEnsembleCardinal& ADefaut, bool AClesUniques, bool ALiberer,
                                         bool AOrdreValeurs)
        : TAssociationCardinalEnsembleCardinal_BASE(AClesUniques, ALiberer, AOrdreValeurs, ADefaut) {}
    ~TAssociationCardinalEnsembleCardinal() override { Vider(); }

    TypeEnsembleCardinal Valeur(uint32_t ACle) const { return GetValeur(ACle); }
};
